# Helpers that keep every layer's CMakeLists short and alike.

# Warnings for our own code only; third-party headers come in as SYSTEM includes.
function(vex_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A layer library: every .cpp below DIR except its tests/ and bench/ folders.
# Sources are globbed so that a new class is one new file pair, nothing else to edit.
function(vex_add_layer target dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "${dir}/(tests|bench)/")
    if(NOT sources)
        # A layer whose first classes are still to come: keep the target so others can link to it.
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
        file(WRITE ${sources} "")
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/client_cpp)
    vex_warnings(${target})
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
        target_compile_definitions(${target} PRIVATE VEX_TEST_DATA_DIR="${area_dir}/data")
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
    endforeach()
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
