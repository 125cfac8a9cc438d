# Run by ctest: configures the source tree SOURCE_DIR in the scratch folder
# BUILD_DIR as if GoogleTest were not installed, and fails unless the
# configuration stops with a message that names GoogleTest and says how to
# build the program alone.
file(REMOVE_RECURSE "${BUILD_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G "${GENERATOR}"
    "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    -DTARVEX_BUILD_TESTS=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${BUILD_DIR}")
# CMake wraps the lines of a message.
string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
set(expected "GoogleTest .* was not found; the tests need it\\. .* configure with -DTARVEX_BUILD_TESTS=OFF, which builds the program alone\\.")
if(result EQUAL 0)
  message(FATAL_ERROR "The configuration without GoogleTest succeeded.")
elseif(NOT errors MATCHES "${expected}")
  message(FATAL_ERROR "The configuration without GoogleTest stopped without saying how to "
    "build the program alone:\n${errors}")
endif()
