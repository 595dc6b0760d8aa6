# 64-bit ARM (a Raspberry Pi, an ARM laptop): long double is IEEE quad, so the
# model takes the software extended type.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(SPIELFELD_CROSS_TRIPLE aarch64-linux-gnu)
set(SPIELFELD_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
