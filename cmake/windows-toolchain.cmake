# Cross-compiles for 64-bit Windows with Clang against the MinGW-w64 sysroot that
# scripts/windows-sdk unpacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(VANTREL_WINDOWS_SDK "$ENV{XDG_CACHE_HOME}/vantrel/windows")
else()
    set(VANTREL_WINDOWS_SDK "$ENV{HOME}/.cache/vantrel/windows")
endif()

set(CMAKE_SYSROOT "${VANTREL_WINDOWS_SDK}/sysroot/usr")
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_RC_COMPILER llvm-windres-19)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)

# The sysroot's C++ library was built by GCC, which emulates thread-local storage on Windows.
set(CMAKE_C_FLAGS_INIT "-femulated-tls -pthread")
set(CMAKE_CXX_FLAGS_INIT "-femulated-tls -pthread")
set(CMAKE_RC_FLAGS_INIT "-I${CMAKE_SYSROOT}/share/mingw-w64/include")
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld")
endforeach()

list(APPEND CMAKE_FIND_ROOT_PATH "${VANTREL_WINDOWS_SDK}/target" "${CMAKE_SYSROOT}/x86_64-w64-mingw32")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH "${VANTREL_WINDOWS_SDK}/host" CACHE PATH "The Qt whose tools run during the build")
