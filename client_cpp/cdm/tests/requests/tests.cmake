# The request path against the in-process test server. The label "tsan" picks these tests in a
# ThreadSanitizer build folder (see the README). Leak checking is off in this program only: at exit
# LeakSanitizer now and then reports OpenSSL's per-thread state of the in-process server despite the
# suppressions; the connection and engine programs run the same code with leak checking on.
set(server_test_labels "cdm;tsan")
set(server_test_lsan_options "detect_leaks=0")
include(${area_dir}/../ServerTests.cmake)
