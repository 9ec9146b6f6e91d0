# A program that crashes on purpose, and the loopback HTTP server of the network tests.
add_executable(clientqml_crash_probe ${CMAKE_CURRENT_LIST_DIR}/probe/main.cpp)
target_link_libraries(clientqml_crash_probe PRIVATE clientqml)
vex_warnings(clientqml_crash_probe)
add_dependencies(${target} clientqml_crash_probe)
target_compile_definitions(${target} PRIVATE VEX_CRASH_PROBE="$<TARGET_FILE:clientqml_crash_probe>")
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${layer})
