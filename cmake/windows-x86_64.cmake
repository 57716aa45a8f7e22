# Cross build for 64-bit Windows with Debian's mingw-w64 (POSIX threads, so
# std::thread and the C++ runtime's mutexes work as on Linux).
#
#   cmake -S . -B build-windows/game -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/windows-x86_64.cmake -DKEL_WINSDK=<prefix> \
#     -DKEL_HOST_TOOLS=<native build folder>
#
# KEL_WINSDK is the prefix that scripts/windows-sdk.sh makes: Qt, SDL2,
# SDL2_mixer and libjpeg built for Windows. Only that prefix (and mingw's own
# folder) is searched for libraries and headers; the build machine's programs
# (Qt's moc, rcc and uic from QT_HOST_PATH) are found on the build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KEL_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KEL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KEL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KEL_MINGW}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

# Passed on to try_compile projects, so the checks see the same SDK.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KEL_WINSDK)

set(CMAKE_FIND_ROOT_PATH /usr/${KEL_MINGW})
if(KEL_WINSDK)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${KEL_WINSDK})
  list(PREPEND CMAKE_PREFIX_PATH ${KEL_WINSDK})
  set(ENV{PKG_CONFIG_LIBDIR} "${KEL_WINSDK}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
  set(ENV{PKG_CONFIG_PATH} "")
  if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
  endif()
  if(NOT QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
  endif()
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
