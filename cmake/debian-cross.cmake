# Shared by the toolchain files of the other CPUs: Debian's cross compiler
# for SPIELFELD_CROSS_TRIPLE (package g++-<triple>, with that CPU's C and C++
# libraries under /usr/<triple>) and qemu-user to run the test programs, both
# when CMake lists the tests and when ctest runs them. Each toolchain file sets
# CMAKE_SYSTEM_PROCESSOR, SPIELFELD_CROSS_TRIPLE and SPIELFELD_QEMU, then
# includes this file.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${SPIELFELD_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${SPIELFELD_CROSS_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${SPIELFELD_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${SPIELFELD_QEMU} -L /usr/${SPIELFELD_CROSS_TRIPLE})
