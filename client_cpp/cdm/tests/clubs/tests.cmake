# The club, union and referral handlers, driven message by message on a model without a worker.
# The label "tsan" picks these tests in a ThreadSanitizer build folder (see the README).
set(server_test_labels "cdm;tsan")
include(${area_dir}/../ServerTests.cmake)
