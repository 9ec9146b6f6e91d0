# Test programs that run against the in-process test server. Qt needs an application object, so
# they bring their own main (QtTestMain.cpp) instead of GoogleTest's. The including tests.cmake
# sets `server_test_labels`.
target_sources(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/QtTestMain.cpp)
target_link_libraries(${target} PRIVATE velmora_testserver GTest::gtest)
get_target_property(libs ${target} LINK_LIBRARIES)
list(REMOVE_ITEM libs GTest::gtest_main)
set_target_properties(${target} PROPERTIES LINK_LIBRARIES "${libs}")
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 60)
# The discovered tests' properties are passed on as single words, so a list (the labels, the
# sanitizers' options) would lose all but its first: a script run after the discovery gives
# each test the whole lists. TSAN_OPTIONS matters only in a ThreadSanitizer build.
set(server_test_environment "LSAN_OPTIONS=suppressions=${area_dir}/lsan.supp"
                            "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
set(labels_script ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
file(WRITE ${labels_script} "foreach(test IN LISTS ${target}_TESTS)\n"
                            "    set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${server_test_labels}\"\n"
                            "                         ENVIRONMENT \"${server_test_environment}\")\n"
                            "endforeach()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_script})
