# Protocol Buffers, for comparison only: linked into this benchmark and nothing else.
find_package(Protobuf REQUIRED)
set(_vex_proto_out ${CMAKE_CURRENT_BINARY_DIR}/serialization_bench_proto)
file(MAKE_DIRECTORY ${_vex_proto_out})
add_custom_command(
    OUTPUT ${_vex_proto_out}/SampleWide.pb.cc ${_vex_proto_out}/SampleWide.pb.h
    COMMAND protobuf::protoc --cpp_out=${_vex_proto_out} -I ${bench_dir} ${bench_dir}/SampleWide.proto
    DEPENDS ${bench_dir}/SampleWide.proto
    COMMENT "protoc SampleWide.proto")
target_sources(${target} PRIVATE ${_vex_proto_out}/SampleWide.pb.cc)
target_include_directories(${target} SYSTEM PRIVATE ${_vex_proto_out} ${Protobuf_INCLUDE_DIRS})
target_link_libraries(${target} PRIVATE protobuf::libprotobuf)
