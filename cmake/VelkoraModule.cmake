# Most of a source file's compile time goes to Qt's and GoogleTest's headers
# and to the templates they instantiate, not to the file's own code. So the
# libraries and tests are unity builds: a target's sources are compiled
# together in a few translation units, and the headers are worked through once
# for each of them rather than once per source.
set(VELKORA_UNITY_BATCH_SIZE 16 CACHE STRING "Sources compiled together in one unity translation unit")

# Sources that define a file-local name (in an anonymous namespace or static)
# that another source of their target defines too, or whose own names would
# then become ambiguous; they are compiled on their own. A new source whose
# unity file fails with "redefinition of" or "is ambiguous" belongs here.
set(VELKORA_UNITY_EXCLUDED
  src/countdown/CountdownSearch.cpp
  src/orbit/LookAngles.cpp
  src/orbit/Sun.cpp
  src/platform/dde/DdeServer.cpp
  src/radio/KenwoodCommands.cpp
  src/radio/KenwoodDriver.cpp
  src/radio/YaesuCommands.cpp
  src/rotor/RotorSteering.cpp
  tests/countdown/CountdownSearchTest.cpp
  tests/countdown/CountdownTest.cpp
  tests/integration/TrackerProgramTest.cpp
  tests/preview/PreviewStartTimeTest.cpp
  tests/radio/KenwoodStationTest.cpp
  tests/radio/YaesuCommandsTest.cpp
  tests/rotor/RotorControlTickTest.cpp
  tests/rotorservers/ZorbaltTest.cpp
)

# velkora_unity_build(<target>)
function(velkora_unity_build target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELKORA_UNITY_BATCH_SIZE})
  # GCC takes a source included into the unity file for a header, and warns
  # when a test derives from a fixture in that source's anonymous namespace.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    if(relative IN_LIST VELKORA_UNITY_EXCLUDED)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# One static library per subsystem folder: the core from the folder's sources,
# and, when the folder has one, a QtWidgets library from ui/.
# velkora_module(NAME DEPS <core deps> UI_DEPS <ui deps>)
function(velkora_module name)
  cmake_parse_arguments(M "" "" "DEPS;UI_DEPS" ${ARGN})
  # Sub-folders other than ui/ are modules of their own with their own CMakeLists.
  file(GLOB core_src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(has_cpp ${core_src})
  list(FILTER has_cpp INCLUDE REGEX "\\.cpp$")
  if(has_cpp)
    add_library(velkora_${name} STATIC ${core_src})
    velkora_unity_build(velkora_${name})
    set(scope PUBLIC)
  else()
    # A subsystem that has no code yet still links, so its users need not wait.
    add_library(velkora_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(velkora_${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(velkora_${name} ${scope} Qt6::Core ${M_DEPS})

  file(GLOB_RECURSE ui_src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(ui_src)
    add_library(velkora_${name}_ui STATIC ${ui_src})
    velkora_unity_build(velkora_${name}_ui)
    target_link_libraries(velkora_${name}_ui PUBLIC velkora_${name} Qt6::Widgets ${M_UI_DEPS})
  endif()
endfunction()

# Test code is compiled without optimisation and from one shared precompiled
# header of GoogleTest and QtCore: it is never shipped, most of the build's
# time goes to compiling it, and the code under test keeps its own flags.
function(velkora_test_build_options target)
  target_compile_options(${target} PRIVATE -O0)
  velkora_unity_build(${target})
  if(TARGET velkora_testsupport AND NOT target STREQUAL velkora_testsupport)
    target_precompile_headers(${target} REUSE_FROM velkora_testsupport)
  endif()
endfunction()

# One GoogleTest executable per test folder; every .cpp in it is part of it.
# velkora_test(NAME LIBS <libraries>)
function(velkora_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE test_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${test_src})
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${T_LIBS} velkora_testsupport GTest::gtest GTest::gtest_main)
  velkora_test_build_options(test_${name})
  target_compile_definitions(test_${name} PRIVATE
    VELKORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELKORA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
