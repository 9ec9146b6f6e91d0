# The compiled-in root windows, so that the tests see which windows the program carries; OpenSSL
# signs the update manifests of the content tests.
target_link_libraries(${target} PRIVATE vexrootwindows OpenSSL::Crypto)
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${layer})
target_compile_definitions(${target} PRIVATE QT_MESSAGELOGCONTEXT)
