# Helpers that keep every layer's CMakeLists short and alike.

# Warnings for our own code only; third-party headers come in as SYSTEM includes.
function(vex_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A layer library: every .cpp below DIR except its tests/, bench/ and fuzz/ folders.
# Sources are globbed so that a new class is one new file pair, nothing else to edit.
function(vex_add_layer target dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "${dir}/(tests|bench|fuzz)/")
    if(NOT sources)
        # A layer whose first classes are still to come: keep the target so others can link to it.
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
        file(WRITE ${sources} "")
    endif()
    add_library(${target} STATIC ${sources})
    vex_layer_include_root(${target} ${dir})
    vex_warnings(${target})
    if(VEX_PCH)
        # The standard headers nearly every file of a layer reads, compiled once per layer.
        target_precompile_headers(${target} PRIVATE <algorithm> <cstdint> <functional> <map> <memory> <string>
                                                    <string_view> <unordered_map> <vector>)
    endif()
endfunction()

# Each layer exports only its own include root: a folder in the build tree holding one link,
# <folder name> -> the layer's sources. A layer sees "its-name/..." and, through what it links,
# the layers below it; an include of a higher layer does not compile.
function(vex_layer_include_root target dir)
    if(NOT VEX_LAYER_ROOTS)
        # One shared root: the direction is then checked by the LayerIncludeDirection test only.
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/client_cpp)
        return()
    endif()
    get_filename_component(name ${dir} NAME)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    if(NOT EXISTS ${root}/${name})
        file(CREATE_LINK ${dir} ${root}/${name} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# One GoogleTest program per sub-folder of <layer>/tests, named <layer>_<area>_tests.
# A folder may hold a "data" sub-folder; its path reaches the tests as VEX_TEST_DATA_DIR.
function(vex_add_test_folders layer dir)
    if(NOT VEX_TESTS)
        return()
    endif()
    file(GLOB areas LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
    foreach(area_dir IN LISTS areas)
        if(NOT IS_DIRECTORY ${area_dir})
            continue()
        endif()
        get_filename_component(area ${area_dir} NAME)
        file(GLOB sources CONFIGURE_DEPENDS ${area_dir}/*.cpp)
        if(NOT sources)
            continue()
        endif()
        set(target ${layer}_${area}_tests)
        add_executable(${target} ${sources})
        target_link_libraries(${target} PRIVATE ${layer} GTest::gmock GTest::gtest_main)
        if(IS_DIRECTORY ${area_dir}/data)
            target_compile_definitions(${target} PRIVATE VEX_TEST_DATA_DIR="${area_dir}/data")
        endif()
        # Tests of a Qt layer may declare QObjects of their own.
        get_target_property(layer_automoc ${layer} AUTOMOC)
        if(layer_automoc)
            set_target_properties(${target} PROPERTIES AUTOMOC ON)
        endif()
        vex_warnings(${target})
        # An optional tests.cmake in the folder adds what only that program needs
        # (Qt Test instead of GoogleTest, extra libraries, a helper program).
        if(EXISTS ${area_dir}/tests.cmake)
            include(${area_dir}/tests.cmake)
        else()
            gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                                 PROPERTIES LABELS ${layer})
        endif()
        vex_reuse_test_headers(${layer} ${target})
    endforeach()
endfunction()

# GoogleTest and the standard headers, compiled once per layer and reused by every test program
# of the layer whose compile flags are the plain ones. The compiler refuses a precompiled header
# made with other macros, so a program with definitions or libraries of its own (a data folder,
# a helper program's path, Qt Test) compiles its headers itself.
function(vex_reuse_test_headers layer target)
    if(NOT VEX_PCH)
        return()
    endif()
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(definitions OR NOT libraries STREQUAL "${layer};GTest::gmock;GTest::gtest_main")
        return()
    endif()
    if(NOT TARGET ${layer}_tests_pch)
        set(pch_source ${CMAKE_CURRENT_BINARY_DIR}/${layer}_tests_pch.cpp)
        file(WRITE ${pch_source} "")
        add_library(${layer}_tests_pch OBJECT ${pch_source})
        target_link_libraries(${layer}_tests_pch PRIVATE ${layer} GTest::gmock GTest::gtest_main)
        vex_warnings(${layer}_tests_pch)
        target_precompile_headers(${layer}_tests_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> <cstdint>
                                  <filesystem> <functional> <memory> <set> <string> <vector>)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${layer}_tests_pch)
endfunction()

# One Google Benchmark program per sub-folder of <layer>/bench, named <layer>_<name>_bench.
function(vex_add_bench_folders layer dir)
    if(NOT VEX_BENCH)
        return()
    endif()
    file(GLOB names LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
    foreach(bench_dir IN LISTS names)
        if(NOT IS_DIRECTORY ${bench_dir})
            continue()
        endif()
        get_filename_component(name ${bench_dir} NAME)
        file(GLOB sources CONFIGURE_DEPENDS ${bench_dir}/*.cpp)
        if(NOT sources)
            continue()
        endif()
        set(target ${layer}_${name}_bench)
        add_executable(${target} ${sources})
        target_link_libraries(${target} PRIVATE ${layer} benchmark::benchmark)
        vex_warnings(${target})
        # An optional bench.cmake in the folder adds what only that benchmark needs.
        if(EXISTS ${bench_dir}/bench.cmake)
            include(${bench_dir}/bench.cmake)
        endif()
    endforeach()
endfunction()

# One libFuzzer program per sub-folder of <layer>/fuzz, named <layer>_<name>_fuzz; built only
# in the clang fuzzing build (-DVEX_FUZZ=ON, see scripts/fuzz).
function(vex_add_fuzz_folders layer dir)
    if(NOT VEX_FUZZ)
        return()
    endif()
    file(GLOB names LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
    foreach(fuzz_dir IN LISTS names)
        if(NOT IS_DIRECTORY ${fuzz_dir})
            continue()
        endif()
        get_filename_component(name ${fuzz_dir} NAME)
        file(GLOB sources CONFIGURE_DEPENDS ${fuzz_dir}/*.cpp)
        if(NOT sources)
            continue()
        endif()
        set(target ${layer}_${name}_fuzz)
        add_executable(${target} ${sources})
        target_link_libraries(${target} PRIVATE ${layer})
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        vex_warnings(${target})
        set_property(GLOBAL APPEND PROPERTY VEX_FUZZ_TARGETS ${target})
    endforeach()
endfunction()
