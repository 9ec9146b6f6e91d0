# The benchmark plays the scripted hands of the tests.
target_sources(${target} PRIVATE ${bench_dir}/../../tests/handhistory/HandFixture.cpp)
target_include_directories(${target} PRIVATE ${bench_dir}/../../tests/handhistory)
