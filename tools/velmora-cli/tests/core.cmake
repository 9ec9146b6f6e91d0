# The "core" command runs the client's core manager, which lives in clientcore.
target_link_libraries(velmora-cli PRIVATE clientcore)
if(VEX_TESTS)
    add_test(NAME VelmoraCliCore
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/core-against-testserver.sh
                     $<TARGET_FILE:velmora-cli> $<TARGET_FILE:velmora-testserver>)
    set_tests_properties(VelmoraCliCore PROPERTIES LABELS "cli" TIMEOUT 180
                         ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/client_cpp/cdm/tests/connection/lsan.supp;QT_QPA_PLATFORM=offscreen")
endif()
