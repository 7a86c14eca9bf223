# Helpers that turn a source folder into a library and a test folder into a test program.
#
# Each folder is an OBJECT library, so that components registering themselves from static initialisers are never
# dropped by the linker. Programs link the whole closure of their folders directly (object files reach only direct
# dependents).
#
# With SKYDASH_SHARED each folder is a shared library instead: every test and benchmark program then loads one copy
# of the code and its debug information rather than carrying its own (a debug build shrinks from gigabytes to a few
# hundred megabytes). Libraries load in dependency order, so registrations still run before main, and a folder that
# reaches above its dependencies fails to link (--no-undefined).

if(SKYDASH_SHARED)
  set(SKYDASH_LIBRARY_TYPE SHARED)
else()
  set(SKYDASH_LIBRARY_TYPE OBJECT)
endif()

# What every folder library needs on top of its sources.
function(skydash_library_options target)
  if(SKYDASH_SHARED)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

function(skydash_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 reports string concatenations as overlapping copies, and std::regex's compiler as reading an
  # uninitialised std::function (GCC bug 105562), once they are inlined at -O2 and above: known false positives of
  # that release, which would fail the optimised builds on correct code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>)
  endif()
  if(SKYDASH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The sources of a folder and its subfolders, without the subfolders named in the excluded list (libraries of
# their own).
function(skydash_sources out root excluded)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${root}/*.cpp")
  foreach(sub IN LISTS excluded)
    list(FILTER found EXCLUDE REGEX "^${root}/${sub}/")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# skydash_library(<name> <folder> [EXCLUDE <subfolders>...] DEPS <folder libraries and imported targets>...)
function(skydash_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  skydash_sources(sources "${PROJECT_SOURCE_DIR}/${folder}" "${ARG_EXCLUDE}")
  set(target skydash_${name})
  if(NOT sources)
    # A folder without code still has to be linkable.
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/empty_${name}.cpp" "// intentionally empty\n")
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/empty_${name}.cpp")
  endif()
  add_library(${target} ${SKYDASH_LIBRARY_TYPE} ${sources})
  skydash_library_options(${target})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  skydash_warnings(${target})
  skydash_pch(${target} libraries)
  set(closure "")
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET skydash_${dep})
      target_link_libraries(${target} PUBLIC skydash_${dep})
      get_property(dep_closure GLOBAL PROPERTY SKYDASH_CLOSURE_${dep})
      list(APPEND closure ${dep_closure})
    else()
      target_link_libraries(${target} PUBLIC ${dep})
    endif()
  endforeach()
  list(APPEND closure ${target})
  list(REMOVE_DUPLICATES closure)
  set_property(GLOBAL PROPERTY SKYDASH_CLOSURE_${name} "${closure}")
endfunction()

# skydash_link(<target> <library names>...): links every object of the named libraries and of those below them.
function(skydash_link target)
  set(all "")
  foreach(name IN LISTS ARGN)
    get_property(closure GLOBAL PROPERTY SKYDASH_CLOSURE_${name})
    list(APPEND all ${closure})
  endforeach()
  list(REMOVE_DUPLICATES all)
  if(SKYDASH_SHARED)
    # A library that only registers components is never called by name; it must load all the same.
    target_link_options(${target} PRIVATE -Wl,--no-as-needed)
  endif()
  target_link_libraries(${target} PRIVATE ${all})
endfunction()

# skydash_tests(<folder under tests/> [EXCLUDE <subfolders>...] LIBS <library names>...): one GoogleTest program
# per folder.
function(skydash_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  skydash_sources(sources "${PROJECT_SOURCE_DIR}/tests/${folder}" "${ARG_EXCLUDE}")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "${folder}")
  add_executable(tests_${name} ${sources})
  skydash_warnings(tests_${name})
  skydash_pch(tests_${name} tests)
  skydash_link(tests_${name} ${ARG_LIBS})
  target_link_libraries(tests_${name} PRIVATE skydash_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(tests_${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
endfunction()
