# Cross build for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix): the
# POSIX thread model, which std::thread and std::jthread need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_PREFIXO x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_PREFIXO}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_PREFIXO}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_PREFIXO}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_PREFIXO})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The .exe files run on a desktop that has no MinGW: its runtime goes inside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests and build steps that run a target run it under Wine.
find_program(WINE_PROGRAMA NAMES wine64 wine)
if(WINE_PROGRAMA)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_PROGRAMA})
endif()
