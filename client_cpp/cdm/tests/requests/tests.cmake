# The request path against the in-process test server; Qt needs an application object. The label
# "tsan" picks these tests in a ThreadSanitizer build folder (see the README).
target_link_libraries(${target} PRIVATE velmora_testserver GTest::gtest)
get_target_property(libs ${target} LINK_LIBRARIES)
list(REMOVE_ITEM libs GTest::gtest_main)
set_target_properties(${target} PROPERTIES LINK_LIBRARIES "${libs}")
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "cdm;tsan" TIMEOUT 60
                     ENVIRONMENT "LSAN_OPTIONS=suppressions=${area_dir}/lsan.supp")
