# The history, option, limit and statistics senders: their messages on a model without a worker,
# and their answers from the in-process practice server. The label "tsan" picks these tests in a
# ThreadSanitizer build folder (see the README).
set(server_test_labels "cdm;tsan")
include(${area_dir}/../ServerTests.cmake)
