# 64-bit POWER, little-endian: long double is IBM double-double, so the model
# takes the software extended type.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(SPIELFELD_CROSS_TRIPLE powerpc64le-linux-gnu)
set(SPIELFELD_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
