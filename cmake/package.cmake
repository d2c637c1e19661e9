# The CMake package that `cmake --install` writes, so that a host needs only find_package(zemmath)
# and the target zemmath::zemmath (which brings zemmath::zemutils with it).
include(CMakePackageConfigHelpers)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/zemmath)
install(EXPORT zemmathTargets NAMESPACE zemmath:: DESTINATION ${package_directory})
configure_package_config_file(cmake/zemmathConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/zemmathConfig.cmake
                              INSTALL_DESTINATION ${package_directory})
# The major version is the shared libraries' SOVERSION; a host built against 1.x runs on any 1.y.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zemmathConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zemmathConfig.cmake
              ${PROJECT_BINARY_DIR}/zemmathConfigVersion.cmake
        DESTINATION ${package_directory})

# The licence of zemmath, and the notices and licence texts of what is compiled into it. The texts
# are Debian's; another system installs the package without them, and says so.
set(doc_directory ${CMAKE_INSTALL_DATAROOTDIR}/doc/zemmath)
install(FILES LICENSE THIRD-PARTY-NOTICES DESTINATION ${doc_directory})
foreach(text GPL-3 LGPL-3 MPL-2.0)
    if(EXISTS /usr/share/common-licenses/${text})
        install(FILES /usr/share/common-licenses/${text} DESTINATION ${doc_directory})
    else()
        message(WARNING "/usr/share/common-licenses/${text} is missing: the installed package "
                        "lacks the licence text ${text} that THIRD-PARTY-NOTICES names")
    endif()
endforeach()
