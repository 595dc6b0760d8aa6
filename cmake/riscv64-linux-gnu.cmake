# 64-bit RISC-V: long double is IEEE quad, so the model takes the software
# extended type.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(SPIELFELD_CROSS_TRIPLE riscv64-linux-gnu)
set(SPIELFELD_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
