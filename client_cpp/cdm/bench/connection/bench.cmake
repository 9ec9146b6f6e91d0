# Loopback sockets and certificates made the way the base library's TLS tests make them; the
# round trip runs against the in-process test server; Qt needs an application object (own main).
target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/client_cpp/base/tests/tls/TestPki.cpp)
target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/client_cpp/base/tests/tls)
target_link_libraries(${target} PRIVATE velmora_testserver GTest::gtest)
get_target_property(libs ${target} LINK_LIBRARIES)
list(REMOVE_ITEM libs benchmark::benchmark_main)
set_target_properties(${target} PROPERTIES LINK_LIBRARIES "${libs}")
