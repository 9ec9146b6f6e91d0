# The scripted game server runs in-process; its OpenSSL and socket threads may still end at exit.
target_link_libraries(${target} PRIVATE velmora_testserver)
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES LABELS ${layer} TIMEOUT 120
                     ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/client_cpp/cdm/tests/connection/lsan.supp")
