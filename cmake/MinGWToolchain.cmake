# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compiler (the posix thread model, which
# std::thread and std::mutex need), for the core and its tests; the test programs run under Wine.
#   cmake -S . -B build/windows --toolchain cmake/MinGWToolchain.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TUNERHUB_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TUNERHUB_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TUNERHUB_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TUNERHUB_MINGW_TRIPLET}-windres)

# Libraries and headers of the target only: the build machine's would mix glibc into the build.
set(TUNERHUB_HEADER_ONLY_ROOT ${CMAKE_BINARY_DIR}/header-only)
set(CMAKE_FIND_ROOT_PATH /usr/${TUNERHUB_MINGW_TRIPLET} ${TUNERHUB_HEADER_ONLY_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's header-only packages serve every target, but they lie in /usr/include beside glibc's
# headers. A root of their own holds links to just them, so their CMake packages are found and
# point at their own folders only.
foreach(link usr/include/nlohmann usr/share/cmake/nlohmann_json)
    if(EXISTS /${link} AND NOT EXISTS ${TUNERHUB_HEADER_ONLY_ROOT}/${link})
        get_filename_component(folder ${TUNERHUB_HEADER_ONLY_ROOT}/${link} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK /${link} ${TUNERHUB_HEADER_ONLY_ROOT}/${link} SYMBOLIC)
    endif()
endforeach()

# One program with no DLLs beside it: Wine then needs nothing but the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# At -O3 GCC 12 warns of overlapping copies inside std::string's operator+ that cannot happen
# (GCC bug 105651), which -Werror turns into a failed build.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the Release build")

# Test programs run through Wine, headless: no display, no debug chatter, no offer to install
# Mono or Gecko, in a prefix of the build's own (made on the first run, in some seconds).
find_program(TUNERHUB_WINE NAMES wine wine64)
if(TUNERHUB_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
        WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= ${TUNERHUB_WINE})
endif()

# GoogleTest is built here for the target from Debian's sources.
set(TUNERHUB_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the target")
