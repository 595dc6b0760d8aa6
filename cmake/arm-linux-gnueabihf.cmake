# 32-bit ARM with hardware floating point (Raspberry Pi OS 32-bit): long
# double is double and there is no 128-bit integer, so the model takes the
# software extended type on the portable 128-bit integers.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(SPIELFELD_CROSS_TRIPLE arm-linux-gnueabihf)
set(SPIELFELD_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
