# cmake -P: installs the build into a scratch prefix, checks what the package
# holds, then configures and builds examples/consumer against that prefix
# alone and runs it offscreen (--self-test, --screenshot).
include(${CMAKE_CURRENT_LIST_DIR}/RunSteps.cmake)
zendry_require_vars(BUILD_DIR SCRATCH CONSUMER_SOURCE GENERATOR CXX BUILD_TYPE LIBDIR)

set(Prefix ${SCRATCH}/prefix)
set(ConsumerBuild ${SCRATCH}/consumer)
file(REMOVE_RECURSE ${SCRATCH})

zendry_run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${Prefix})

set(Expected
  include/Zendry/zendry/control/TZendry.h
  include/Zendry/zendry/markup/DrawMarkup.h
  include/Zendry/zendry/view/ZendryDelegate.h
  include/Zendry/toolkit/controls/CustomListBox.h
  include/Zendry/toolkit/graphics/Canvas.h
  include/Zendry/toolkit/qt/QtCanvas.h
  ${LIBDIR}/libzendry_control.a
  ${LIBDIR}/libzendry_markup.a
  ${LIBDIR}/libzendry_view.a
  ${LIBDIR}/cmake/Zendry/ZendryConfig.cmake
  ${LIBDIR}/cmake/Zendry/ZendryConfigVersion.cmake
  ${LIBDIR}/cmake/Zendry/ZendryTargets.cmake
  bin/zendry-render)
if(PLUGIN)
  list(APPEND Expected ${PLUGIN})
endif()
foreach(File IN LISTS Expected)
  if(NOT EXISTS ${Prefix}/${File})
    message(FATAL_ERROR "the installed package has no ${File}")
  endif()
endforeach()
file(GLOB_RECURSE Stray RELATIVE ${Prefix} ${Prefix}/include/*.cpp ${Prefix}/include/Zendry/zendry/designer/*)
if(Stray)
  message(FATAL_ERROR "the installed headers hold files that are not public headers: ${Stray}")
endif()

zendry_run("configure the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${ConsumerBuild} -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${Prefix} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
# The package found must be the one just installed.
file(STRINGS ${ConsumerBuild}/CMakeCache.txt ZendryDir REGEX "^Zendry_DIR:")
if(NOT ZendryDir MATCHES "^Zendry_DIR:PATH=${Prefix}/")
  message(FATAL_ERROR "the consumer found another Zendry package: ${ZendryDir}")
endif()
zendry_run("build the consumer" ${CMAKE_COMMAND} --build ${ConsumerBuild} -j 4)

set(ENV{QT_QPA_PLATFORM} offscreen)
zendry_run("run the consumer's self-test" ${ConsumerBuild}/zendry-consumer --self-test)
zendry_run("take the consumer's screenshot" ${ConsumerBuild}/zendry-consumer --screenshot ${SCRATCH}/consumer.png)
file(SIZE ${SCRATCH}/consumer.png Size)
if(Size EQUAL 0)
  message(FATAL_ERROR "the consumer's screenshot is empty")
endif()
