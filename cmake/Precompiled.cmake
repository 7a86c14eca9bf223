# Precompiled headers: the standard and third-party headers that most translation units parse (measured with the
# build's dependency lists), compiled once per kind of target and reused by every target of that kind. Sources keep
# their own include lines, so a build with SKYDASH_PCH=OFF compiles the same code.
#
# GCC accepts a precompiled header only where the code-generation flags and the defines it reads match, so each
# kind has a small host target that links what its users link and carries their position-independence: the
# libraries (-fPIC when they are shared), and the test programs with their support library.

# GCC 12's optimiser reports false overflows (-Warray-bounds, -Wstringop-overflow) in inlined std::string code of
# some files compiled against a precompiled header and not without it, so its optimised builds go without one.
set(pch_default ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
   AND CMAKE_BUILD_TYPE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(pch_default OFF)
endif()
option(SKYDASH_PCH "Precompile the heavy standard and third-party headers" ${pch_default})

set(SKYDASH_PCH_LIBRARY_HEADERS
  <algorithm> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <optional> <sstream> <string>
  <string_view> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
# The stb image coder's implementation does not compile against it: with the precompiled header in front, GCC 12
# rejects the coder's SSE2 intrinsics (their shift counts are no longer seen as constants).
set(SKYDASH_PCH_SKIP "${PROJECT_SOURCE_DIR}/platform/render/StbImage.cpp")
set(SKYDASH_PCH_TEST_HEADERS ${SKYDASH_PCH_LIBRARY_HEADERS} <gtest/gtest.h>)

# ccache caches the compilations that make or use a precompiled header only with these sloppiness settings (the
# header's build stamps its time and defines), so a ccache launcher gets them for this tree's compilations. Every
# user of the header hashes it (a hundred megabytes in a debug build): the inode cache keeps that hash, without
# which a build from a warm cache takes half as long again.
if(SKYDASH_PCH)
  foreach(lang C CXX)
    if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache$" AND NOT CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "SLOPPINESS")
      set(CMAKE_${lang}_COMPILER_LAUNCHER env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" CCACHE_INODECACHE=true
        ${CMAKE_${lang}_COMPILER_LAUNCHER})
    endif()
  endforeach()
endif()

# skydash_pch_host(<kind> PIC <ON|OFF> HEADERS <headers>... LINK <targets>...): the target that builds the kind's
# precompiled header from an empty source.
function(skydash_pch_host kind)
  cmake_parse_arguments(ARG "" "PIC" "HEADERS;LINK" ${ARGN})
  if(NOT SKYDASH_PCH)
    return()
  endif()
  set(source "${CMAKE_CURRENT_BINARY_DIR}/pch_${kind}.cpp")
  file(WRITE "${source}" "// the precompiled header's own translation unit\n")
  add_library(skydash_pch_${kind} OBJECT "${source}")
  set_target_properties(skydash_pch_${kind} PROPERTIES POSITION_INDEPENDENT_CODE ${ARG_PIC})
  skydash_warnings(skydash_pch_${kind})
  target_link_libraries(skydash_pch_${kind} PRIVATE ${ARG_LINK})
  target_precompile_headers(skydash_pch_${kind} PRIVATE ${ARG_HEADERS})
  skydash_pch_options(skydash_pch_${kind})
endfunction()

# skydash_pch(<target> <kind>): compiles the target against the kind's precompiled header.
function(skydash_pch target kind)
  if(SKYDASH_PCH)
    target_precompile_headers(${target} REUSE_FROM skydash_pch_${kind})
    skydash_pch_options(${target})
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source IN_LIST SKYDASH_PCH_SKIP)
        set_source_files_properties("${source}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endif()
endfunction()

function(skydash_pch_options target)
  # Without it GCC's preprocessed output drops the precompiled header, and ccache's preprocessor mode cannot use it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
