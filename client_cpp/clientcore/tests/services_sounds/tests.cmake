# Qt Multimedia's GStreamer and PulseAudio libraries keep process-wide state that LeakSanitizer
# reports at exit; those libraries only are suppressed.
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES LABELS ${layer} ENVIRONMENT "LSAN_OPTIONS=suppressions=${area_dir}/lsan.supp")
