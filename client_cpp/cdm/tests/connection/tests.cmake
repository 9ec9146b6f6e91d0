# End-to-end connection tests against the in-process test server.
set(server_test_labels cdm)
include(${area_dir}/../ServerTests.cmake)
