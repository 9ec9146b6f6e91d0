# The tournaments store and the tournament handlers and senders of the data model, driven message
# by message. The label "tsan" picks these tests in a ThreadSanitizer build folder.
set(server_test_labels "cdm;tsan")
include(${area_dir}/../ServerTests.cmake)
