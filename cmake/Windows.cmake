# The Windows build, cross (cmake/mingw-w64-x86_64.cmake, scripts/build-windows) or native with an
# official Qt 6 (CMakePresets.json): the system's API at Windows 10, GoogleTest built from its sources
# for the target, and Firebird's headers only, since fbclient.dll is loaded at run time.
# _POSIX_THREAD_SAFE_FUNCTIONS: MinGW's localtime_r and gmtime_r.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE
                        _POSIX_THREAD_SAFE_FUNCTIONS=200112L)

option(ZELVAR_TESTES "Builds the tests (GoogleTest from GOOGLETEST_SOURCE)" ON)
set(GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built for Windows")
if(ZELVAR_TESTES)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # One test per executable: every start of a Windows program under Wine costs, and the suites
  # report each failing case by name anyway.
  function(gtest_discover_tests alvo)
    add_test(NAME ${alvo} COMMAND ${alvo})
  endfunction()
endif()

set(FIREBIRD_INCLUDE_DIR "" CACHE PATH "Folder with firebird/Interface.h and ibase.h (a Firebird 3 installation's include folder)")
if(NOT EXISTS "${FIREBIRD_INCLUDE_DIR}/firebird/Interface.h")
  message(FATAL_ERROR "FIREBIRD_INCLUDE_DIR (\"${FIREBIRD_INCLUDE_DIR}\") must hold firebird/Interface.h")
endif()
add_library(Firebird::fbclient INTERFACE IMPORTED)
set_target_properties(Firebird::fbclient PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${FIREBIRD_INCLUDE_DIR}")

