set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)

# Single-precision results are game rules: no fused operations, never fast-math.
add_compile_options(-ffp-contract=off -fno-pie -Wall -Wextra -Werror -Wno-unused-parameter -Wno-sign-compare
                    -Wno-missing-field-initializers -Wno-invalid-offsetof -Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -no-pie)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  # Game code is built for a quick turn-round; the engine and the bakers stay fast enough to play.
  add_compile_options(-gline-tables-only -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  set(ENGINE_OPTIMIZATION -O1)
  # Puts function names into the stack traces of logged errors.
  add_link_options(-rdynamic)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Asan")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Tsan")
  add_compile_options(-fsanitize=thread)
  add_link_options(-fsanitize=thread)
endif()
if(TIDECAMP_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
