# Test programs that run against the in-process test server. Qt needs an application object, so
# they bring their own main (QtTestMain.cpp) instead of GoogleTest's. The including tests.cmake
# sets `server_test_labels`.
target_sources(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/QtTestMain.cpp)
target_link_libraries(${target} PRIVATE velmora_testserver GTest::gtest)
get_target_property(libs ${target} LINK_LIBRARIES)
list(REMOVE_ITEM libs GTest::gtest_main)
set_target_properties(${target} PROPERTIES LINK_LIBRARIES "${libs}")
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES LABELS "${server_test_labels}" TIMEOUT 60
                     ENVIRONMENT "LSAN_OPTIONS=suppressions=${area_dir}/lsan.supp")
