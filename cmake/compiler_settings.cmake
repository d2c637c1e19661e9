set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Programs and libraries share one folder, which is where Windows looks for a DLL.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
if(WIN32)
    set(CMAKE_SHARED_LIBRARY_PREFIX "")
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wpedantic)

# A fused multiply-add rounds once where two operations round twice; without it the targets agree.
add_compile_options(-ffp-contract=off)

# GUARD lines name their file relative to the repository. A compiler cache may hand the compiler
# either form of the path.
file(RELATIVE_PATH source_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
string(REGEX REPLACE "/$" "" source_from_build "${source_from_build}")
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -fmacro-prefix-map=${source_from_build}/=)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # One unique symbol would keep the library in memory after dlclose.
    add_compile_options(-fno-gnu-unique -Wno-psabi)
endif()
if(MINGW)
    add_compile_options(-Wa,-mbig-obj)
endif()

if(ZEMMATH_SANITIZERS)
    add_compile_options(-fsanitize=${ZEMMATH_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZEMMATH_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # Instrumented code draws false reports of this kind from inside the standard library.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()
