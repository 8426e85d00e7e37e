# cmake -P: installs the build into a scratch prefix and compiles one file
# that includes every header installed under include/Zendry, as a consumer
# with strict warnings would: -Wall -Wextra -Wshadow -Wconversion -Werror,
# Qt's headers as system headers (-isystem), so any warning is ours.
include(${CMAKE_CURRENT_LIST_DIR}/RunSteps.cmake)
zendry_require_vars(BUILD_DIR SCRATCH CXX QT_INCLUDES)

set(Prefix ${SCRATCH}/prefix)
file(REMOVE_RECURSE ${SCRATCH})
zendry_run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${Prefix})

set(Include ${Prefix}/include/Zendry)
file(GLOB_RECURSE Headers RELATIVE ${Include} ${Include}/*.h)
list(SORT Headers)
list(LENGTH Headers Count)
if(Count LESS 20)
  message(FATAL_ERROR "only ${Count} headers installed under ${Include}")
endif()
set(Source "// Every installed header of the package, in one file.\n")
foreach(Header IN LISTS Headers)
  string(APPEND Source "#include \"${Header}\"\n")
endforeach()
file(WRITE ${SCRATCH}/AllHeaders.cpp "${Source}")

# The compiler's own folders stay as they are: given again with -isystem,
# /usr/include would come before the C++ library's wrappers of the C headers.
set(SystemIncludes)
list(REMOVE_DUPLICATES QT_INCLUDES)
foreach(Dir IN LISTS QT_INCLUDES)
  if(NOT Dir MATCHES "^/usr(/local)?/include/?$")
    list(APPEND SystemIncludes -isystem ${Dir})
  endif()
endforeach()
zendry_run("compile the ${Count} headers with -Werror"
  ${CXX} -std=c++20 -fPIC -fsyntax-only -Wall -Wextra -Wshadow -Wconversion -Werror
  -I${Include} ${SystemIncludes} ${SCRATCH}/AllHeaders.cpp)
