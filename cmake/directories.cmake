# Each function builds every source in and below the directory that calls it.

# The object library zemmath_<name>, which compiles by itself and is linked into zemmath.
function(zemmath_add_directory name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(zemmath_${name} OBJECT ${sources})
    set_target_properties(zemmath_${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_definitions(zemmath_${name} PRIVATE ZEMMATH_BUILDING)
    target_compile_options(zemmath_${name} PRIVATE
                           $<$<PLATFORM_ID:Linux>:-fno-semantic-interposition>)
    target_link_libraries(zemmath_${name} PRIVATE zemutils zemmath_dependencies)
    target_sources(zemmath PRIVATE $<TARGET_OBJECTS:zemmath_${name}>)
endfunction()

# The program <name>_tests, linked to the libraries that follow; its tests carry the label <name>.
function(zemmath_add_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} zemmath_test_support)
    zemmath_register_tests(${name})
endfunction()

# The tests of the program <name>_tests, under the label <name>.
function(zemmath_register_tests name)
    if(CMAKE_CROSSCOMPILING OR ZEMMATH_SANITIZERS)
        # Starting a process is slow under an emulator or a sanitizer, so one runs them all.
        add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES LABELS ${name})
    else()
        gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                             DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${name})
    endif()
endfunction()

# The program <name>_benchmarks.
function(zemmath_add_benchmarks name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_benchmarks ${sources})
    target_link_libraries(${name}_benchmarks PRIVATE zemmath_benchmark_support)
    add_dependencies(benchmarks ${name}_benchmarks)
endfunction()
