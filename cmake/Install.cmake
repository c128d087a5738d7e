# Installs the library, its headers, a CMake package and a pkg-config file. Both find everything
# relative to themselves, so the installed tree can be moved.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS quolsar EXPORT Quolsar INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
if(WIN32)
  # The symbols go beside the DLL, where its debug link leads a debugger; the import library for
  # Visual C++ beside MinGW's.
  install(FILES $<TARGET_FILE:quolsar>.debug TYPE BIN)
  install(FILES $<TARGET_FILE_DIR:quolsar>/quolsar.lib TYPE LIB)
endif()
install(DIRECTORY include/quolsar TYPE INCLUDE)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Quolsar)
install(EXPORT Quolsar NAMESPACE Quolsar:: FILE QuolsarConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(QuolsarConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuolsarConfigVersion.cmake DESTINATION ${package_folder})

file(RELATIVE_PATH headers_from_library
  ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/quolsar.pc.in quolsar.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quolsar.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
