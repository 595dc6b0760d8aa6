// With descriptors 0, 1 and 2 closed at start, no file opened later may take
// their numbers: what is meant for standard output would go into it.

#include "output/standard_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(StandardDescriptors, ClosedOnesAreNoLaterFilesNumbers) {
  const pid_t child = ::fork();
  if (child == 0) {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) ::close(descriptor);
    OpenClosedStandardDescriptors();
    const int later = ::open("/dev/null", O_WRONLY);
    // Standard output stays unwritable, as closed it was.
    const bool unwritable = ::write(STDOUT_FILENO, "x", 1) < 0;
    ::_exit(later > 2 && unwritable ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
