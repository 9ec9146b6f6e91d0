# Tables and their games in the data model, driven message by message and against the in-process
# test server. The label "tsan" picks these tests in a ThreadSanitizer build folder (see the README).
set(server_test_labels "cdm;tsan")
include(${area_dir}/../ServerTests.cmake)
