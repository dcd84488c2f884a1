# The fuzz build: the core instrumented for coverage with the address and undefined-behaviour
# sanitizers, and one libFuzzer program per target. Nothing else of the tree is built here.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TUNERHUB_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

set(TUNERHUB_BUILD_UI OFF)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=all)
add_link_options(-fsanitize=address,undefined)

add_subdirectory(src)
add_subdirectory(tests/fuzz)
