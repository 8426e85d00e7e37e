# cmake -P: configures tests/package/parent, which adds this source tree as a
# subdirectory, then builds and runs its engine program.
include(${CMAKE_CURRENT_LIST_DIR}/RunSteps.cmake)
zendry_require_vars(SOURCE_DIR SCRATCH GENERATOR CXX BUILD_TYPE SANITIZE)

zendry_run("configure the parent project" ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/parent -B ${SCRATCH}
  -G ${GENERATOR} -DZENDRY_SOURCE=${SOURCE_DIR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
  -DZENDRY_SANITIZE=${SANITIZE})
zendry_run("build the parent's engine program" ${CMAKE_COMMAND} --build ${SCRATCH} --target parent-engine -j 4)
zendry_run("run the parent's engine program" ${SCRATCH}/parent-engine)
