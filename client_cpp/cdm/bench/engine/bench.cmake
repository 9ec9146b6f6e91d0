# A loopback server written on the benchmark's own thread, the data model on its worker; Qt
# needs an application object (own main).
target_link_libraries(${target} PRIVATE velmora_testserver)
get_target_property(libs ${target} LINK_LIBRARIES)
list(REMOVE_ITEM libs benchmark::benchmark_main)
set_target_properties(${target} PROPERTIES LINK_LIBRARIES "${libs}")
