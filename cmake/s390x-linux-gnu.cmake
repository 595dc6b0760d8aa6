# IBM Z: big-endian, long double is IEEE quad, so the model takes the
# software extended type. What depends on the order of bytes shows here.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(SPIELFELD_CROSS_TRIPLE s390x-linux-gnu)
set(SPIELFELD_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
