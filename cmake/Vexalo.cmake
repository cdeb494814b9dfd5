# Shared build settings and the helpers that keep each folder's CMakeLists.txt to a line or two.

add_library(vexalo_options INTERFACE)
target_include_directories(vexalo_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(vexalo_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  $<$<BOOL:${VEXALO_WERROR}>:-Werror>
  # g++ 12 reports std::string concatenation inside libstdc++ as overlapping memcpy at -O2 and above
  # (a known false positive of -Wrestrict in that release); it would fail every optimised build.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(VEXALO_WEB)
  # Threads are real threads (web workers over shared memory); memory grows as the game needs it.
  # Programs run under Node read and write the real file system (the tests, the headless game); the
  # browser build links its own file system (app/CMakeLists.txt).
  # Its clang finds the coroutine types in std::experimental (see platform/scene/Coroutine.h) and warns.
  # Errors travel as C++ exceptions, which emscripten leaves out unless asked.
  target_compile_options(vexalo_options INTERFACE -pthread -fexceptions -Wno-deprecated-experimental-coroutine)
  target_link_options(vexalo_options INTERFACE -pthread -fexceptions -sPTHREAD_POOL_SIZE=4 -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864 -sEXIT_RUNTIME=1 -Wno-pthreads-mem-growth)
endif()

# vexalo_node_program(TARGET): in the WebAssembly build, TARGET is a program run under node (a test,
# the headless game, a tool), which reads and writes the real file system. Elsewhere it does nothing.
function(vexalo_node_program target)
  if(VEXALO_WEB)
    target_link_options(${target} PRIVATE -sNODERAWFS=1)
  endif()
endfunction()
if(VEXALO_SANITIZE AND VEXALO_TSAN)
  message(FATAL_ERROR "VEXALO_SANITIZE and VEXALO_TSAN cannot be combined")
endif()
if(VEXALO_TSAN)
  target_compile_options(vexalo_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(vexalo_options INTERFACE -fsanitize=thread)
endif()
if(VEXALO_FUZZ)
  # Everything the fuzzers link is built with coverage and the sanitizers, so libFuzzer sees (and
  # steers by) the library code, not only the harness; the fuzz executables add the fuzzer's main.
  target_compile_options(vexalo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-omit-frame-pointer)
  target_link_options(vexalo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
endif()
if(VEXALO_SANITIZE)
  target_compile_options(vexalo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(vexalo_options INTERFACE -fsanitize=address,undefined)
endif()

# vexalo_platform_library(NAME DEPENDS ...): a library of the .cpp files in the current folder.
function(vexalo_platform_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC vexalo_options ${ARG_DEPENDS})
endfunction()

# vexalo_game_library(NAME FOLDERS ... DEPENDS ...): one library from the sources of several folders.
function(vexalo_game_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC vexalo_options ${ARG_DEPENDS})
endfunction()

# vexalo_test(FOLDER LIBS ...): one GoogleTest executable from tests/FOLDER/*.cpp, its cases
# registered with CTest. FOLDER may be nested (platform/scene): the executable is named after it with
# underscores (platform_scene_tests) and its cases are "<FOLDER with dots>.<Suite>.<Case>"
# (platform.scene.Routine.Runs...).
function(vexalo_test folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(VEXALO_WEB)
    foreach(skipped ${VEXALO_WEB_SKIP_FILES})
      list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${skipped})
    endforeach()
  endif()
  if(NOT sources)
    message(WARNING "tests/${folder} has no test sources yet")
    return()
  endif()
  string(REPLACE "/" "_" stem ${folder})
  string(REPLACE "/" "." prefix ${folder})
  set(target ${stem}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE vexalo_test_support ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  vexalo_node_program(${target})
  if(VEXALO_WEB)
    # One node process per executable, not per case: each start compiles the whole module. Cases
    # that cannot hold in the browser's runtime are left out by name (VEXALO_WEB_SKIP, below).
    set(filter)
    if(DEFINED VEXALO_WEB_SKIP_${stem})
      string(REPLACE ";" ":" skipped "${VEXALO_WEB_SKIP_${stem}}")
      set(filter "--gtest_filter=-${skipped}")
    endif()
    add_test(NAME ${prefix} COMMAND ${target} ${filter} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    return()
  endif()
  set(environment)
  if(VEXALO_SANITIZE)
    # The leak checker passes over what system libraries keep for good (tests/lsan.supp).
    set(environment PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${prefix}." WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    ${environment})
endfunction()
