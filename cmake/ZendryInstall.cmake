# cmake --install: the headers with their folder layout under
# include/Zendry, the libraries, zendry-render, the Designer plugin in Qt's
# plugin folder (relative to the install prefix) and the CMake package
# Zendry (config, version file and the exported targets).
include(CMakePackageConfigHelpers)

set(ZENDRY_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Zendry)
if(QT6_INSTALL_PLUGINS)
  set(ZendryPluginDefault ${QT6_INSTALL_PLUGINS}/designer)
else()
  set(ZendryPluginDefault ${CMAKE_INSTALL_LIBDIR}/qt6/plugins/designer)
endif()
set(ZENDRY_DESIGNER_PLUGIN_DIR ${ZendryPluginDefault} CACHE STRING
  "Where the Designer plugin goes, relative to the install prefix")

install(DIRECTORY ${PROJECT_SOURCE_DIR}/toolkit ${PROJECT_SOURCE_DIR}/zendry
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Zendry
  FILES_MATCHING PATTERN "*.h"
  PATTERN "designer" EXCLUDE)

install(TARGETS ${ZENDRY_LIBRARIES} zendry EXPORT ZendryTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(TARGET zendry-render)
  install(TARGETS zendry-render EXPORT ZendryTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET zendry_designer)
  install(TARGETS zendry_designer LIBRARY DESTINATION ${ZENDRY_DESIGNER_PLUGIN_DIR})
endif()

install(EXPORT ZendryTargets NAMESPACE Zendry:: FILE ZendryTargets.cmake DESTINATION ${ZENDRY_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZendryConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZendryConfig.cmake INSTALL_DESTINATION ${ZENDRY_CMAKE_DIR})
# While the version is 0.x, a minor version may change the interfaces.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZendryConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZendryConfig.cmake ${PROJECT_BINARY_DIR}/ZendryConfigVersion.cmake
  DESTINATION ${ZENDRY_CMAKE_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
