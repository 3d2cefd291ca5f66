# Shared compile settings and helpers for the layer targets.
add_library(steelcity_options INTERFACE)
# No fused multiply-adds: float results stay the same on every machine.
target_compile_options(steelcity_options INTERFACE -Wall -Wextra -ffp-contract=off)
if(STEELCITY_WERROR)
  target_compile_options(steelcity_options INTERFACE -Werror)
endif()
if(STEELCITY_SANITIZE)
  target_compile_options(steelcity_options INTERFACE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(steelcity_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
# Packed relative relocations: the instrumented executables carry millions of them, and packing
# them takes about a third off each test binary on disk.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" STEELCITY_HAS_PACKED_RELOCS)
if(STEELCITY_HAS_PACKED_RELOCS)
  target_link_options(steelcity_options INTERFACE -Wl,-z,pack-relative-relocs)
endif()
target_include_directories(steelcity_options INTERFACE ${PROJECT_SOURCE_DIR})

# sc_module(<target> <folder> [DEPS ...]): a static library of every .cpp in a folder and its
# subfolders, except subfolders with a CMakeLists.txt of their own (those are libraries too).
function(sc_module target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${root}/*.cpp)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt)
  foreach(list ${own_lists})
    get_filename_component(sub ${list} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${sub}/")
  endforeach()
  if(NOT srcs)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE steelcity_options ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${srcs})
  target_link_libraries(${target} PUBLIC steelcity_options ${ARG_DEPS})
endfunction()

# sc_test(<target> <folder> [DEPS ...]): one GoogleTest executable for a test folder.
function(sc_test target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE steelcity_options ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE STEELCITY_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             STEELCITY_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "STEELCITY_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
