# 32-bit x86: long double is the x87 type, but float arithmetic runs on the
# x87 with excess precision (FLT_EVAL_METHOD 2), and there is no 128-bit
# integer. Where the kernel runs 32-bit programs they run natively, through
# the cross C library's own loader; elsewhere under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(SPIELFELD_CROSS_TRIPLE i686-linux-gnu)
set(SPIELFELD_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

set(loader /usr/i686-linux-gnu/lib/ld-linux.so.2)
execute_process(COMMAND ${loader} --version RESULT_VARIABLE native_run OUTPUT_QUIET ERROR_QUIET)
if(native_run EQUAL 0)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${loader} --library-path /usr/i686-linux-gnu/lib)
endif()
