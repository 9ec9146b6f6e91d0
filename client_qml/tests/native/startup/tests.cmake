# The compiled-in root windows, so that the tests see which windows the program carries, and the
# message context (file and line) that the message handler's reports carry.
target_link_libraries(${target} PRIVATE vexrootwindows)
target_compile_definitions(${target} PRIVATE QT_MESSAGELOGCONTEXT)
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${layer})
