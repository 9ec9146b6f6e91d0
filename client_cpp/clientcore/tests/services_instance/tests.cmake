# The probe program that the two-process tests start twice.
add_executable(clientcore_instance_probe ${area_dir}/probe/InstanceProbe.cpp)
target_link_libraries(clientcore_instance_probe PRIVATE clientcore)
vex_warnings(clientcore_instance_probe)
add_dependencies(${target} clientcore_instance_probe)
target_compile_definitions(${target} PRIVATE VEX_INSTANCE_PROBE="$<TARGET_FILE:clientcore_instance_probe>")
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${layer})
