# The update helper runs for real in the tests: build it first and tell the tests where it is.
add_dependencies(${target} velmora-helper)
target_compile_definitions(${target} PRIVATE VEX_UPDATE_HELPER="$<TARGET_FILE:velmora-helper>")
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${layer})
