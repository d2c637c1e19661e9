# Boost, Eigen and CGAL are used as headers only, so one copy serves every target. A cross compiler
# must not see the rest of the host's include directory: it gets a folder of links to just these.
set(dependency_links ${PROJECT_BINARY_DIR}/dependencies)
file(MAKE_DIRECTORY ${dependency_links})

function(zemmath_link_headers folder known_header)
    find_path(ZEMMATH_${folder}_INCLUDE_DIR ${folder}/${known_header}
              PATHS /usr/include PATH_SUFFIXES eigen3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${ZEMMATH_${folder}_INCLUDE_DIR}/${folder} ${dependency_links}/${folder}
         SYMBOLIC)
endfunction()

zemmath_link_headers(boost shared_ptr.hpp)
zemmath_link_headers(Eigen SVD)
zemmath_link_headers(CGAL Constrained_Delaunay_triangulation_2.h)

add_library(zemmath_dependencies INTERFACE)
target_include_directories(zemmath_dependencies SYSTEM INTERFACE ${dependency_links})

find_package(Threads REQUIRED)
target_link_libraries(zemmath_dependencies INTERFACE Threads::Threads)

# GeographicLib is an oracle for tests and a peer for benchmarks, on the native target only.
add_library(zemmath_geographiclib INTERFACE)
if(NOT CMAKE_CROSSCOMPILING AND (ZEMMATH_BUILD_TESTS OR ZEMMATH_BUILD_BENCHMARKS))
    find_library(ZEMMATH_GEOGRAPHICLIB NAMES GeographicLib Geographic REQUIRED)
    target_link_libraries(zemmath_geographiclib INTERFACE ${ZEMMATH_GEOGRAPHICLIB})
    target_compile_definitions(zemmath_geographiclib INTERFACE ZEMMATH_HAVE_GEOGRAPHICLIB)
endif()
