# The twenty-million-hand comparison of the table-driven evaluator runs on its own:
#   ctest --test-dir <build> -C Full -L evaluator-full
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "-TableEvaluatorFull.*"
                     PROPERTIES LABELS ${layer})
add_test(NAME TableEvaluatorFull.TwentyMillionSevenCardHoldemHands CONFIGURATIONS Full
         COMMAND ${target} --gtest_filter=TableEvaluatorFull.* --gtest_also_run_disabled_tests)
set_tests_properties(TableEvaluatorFull.TwentyMillionSevenCardHoldemHands PROPERTIES LABELS "${layer};evaluator-full"
                     TIMEOUT 3600)
