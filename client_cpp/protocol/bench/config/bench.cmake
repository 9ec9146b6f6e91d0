# The benchmark loads the full configuration document of the tests.
target_compile_definitions(${target} PRIVATE VEX_CONFIG_DOCUMENT="${PROJECT_SOURCE_DIR}/client_cpp/protocol/tests/config/data/full-config.xml")
