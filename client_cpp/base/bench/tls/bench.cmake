# The loopback benchmarks make their certificates the way the TLS tests do.
target_sources(${target} PRIVATE ${bench_dir}/../../tests/tls/TestPki.cpp)
target_include_directories(${target} PRIVATE ${bench_dir}/../../tests/tls)
