# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads).
# VELNOR_MINGW_QT names a Qt built for MinGW (scripts/windows-window.sh makes
# one); it becomes a search root so that find_package(Qt6) finds it and not the
# Linux Qt of this machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(VELNOR_MINGW_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${VELNOR_MINGW_QT})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELNOR_MINGW_QT)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry their C and C++ runtime and the thread library, so they
# run without any MinGW DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
