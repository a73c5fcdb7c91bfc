# Builds for 64-bit Arm Linux against the sysroot that scripts/arm64_sysroot.sh makes, and runs the built programs
# (test discovery and ctest among them) under user-mode emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(NOT TIDECAMP_ARM64_SYSROOT)
  if(DEFINED ENV{TIDECAMP_ARM64_SYSROOT})
    set(TIDECAMP_ARM64_SYSROOT $ENV{TIDECAMP_ARM64_SYSROOT})
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(TIDECAMP_ARM64_SYSROOT $ENV{XDG_CACHE_HOME}/tidecamp/arm64/sysroot)
  else()
    set(TIDECAMP_ARM64_SYSROOT $ENV{HOME}/.cache/tidecamp/arm64/sysroot)
  endif()
endif()
set(TIDECAMP_ARM64_SYSROOT ${TIDECAMP_ARM64_SYSROOT} CACHE PATH "The arm64 sysroot that scripts/arm64_sysroot.sh makes")
if(NOT EXISTS ${TIDECAMP_ARM64_SYSROOT}/.stamp)
  message(FATAL_ERROR "No arm64 sysroot at ${TIDECAMP_ARM64_SYSROOT}: run scripts/arm64_sysroot.sh")
endif()

set(CMAKE_SYSROOT ${TIDECAMP_ARM64_SYSROOT})
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${TIDECAMP_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(ENV{PKG_CONFIG_DIR} "")
set(ENV{PKG_CONFIG_LIBDIR}
    "${TIDECAMP_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${TIDECAMP_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${TIDECAMP_ARM64_SYSROOT})

find_program(TIDECAMP_QEMU qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TIDECAMP_QEMU} -L ${TIDECAMP_ARM64_SYSROOT})
# The host's own linker knows only x86; the project's links every processor.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=mold)
