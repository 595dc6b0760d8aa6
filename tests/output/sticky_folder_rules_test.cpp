// The kernel's rules for sticky folders, at each level of their sysctls: the
// machine running the tests has one level only, so the rest are here.

#include "output/sticky_folder_rules.h"

#include <gtest/gtest.h>

namespace {

constexpr uid_t kSelf = 1000, kFolderOwner = 0, kOther = 2000;

struct stat Folder(mode_t mode) {
  struct stat s {};
  s.st_mode = S_IFDIR | mode;
  s.st_uid = kFolderOwner;
  return s;
}

struct stat OwnedBy(uid_t owner) {
  struct stat s {};
  s.st_uid = owner;
  return s;
}

TEST(StickyFolderRules, AsTheKernelDecides) {
  const struct {
    const char* name;
    int level;
    mode_t folder;
    uid_t owner;
    bool link, fifo, replacing;  // refused
  } cases[] = {
      {"another's, in /tmp", 1, 01777, kOther, true, true, true},
      {"another's, in /tmp, the rules off", 0, 01777, kOther, false, false, true},
      {"one's own, in /tmp", 1, 01777, kSelf, false, false, false},
      {"the folder owner's, in /tmp", 1, 01777, kFolderOwner, false, false, true},
      {"another's, in a folder not sticky", 2, 0777, kOther, false, false, false},
      {"another's, sticky and group-writable only, level 1", 1, 01770, kOther, false, false, true},
      {"another's, sticky and group-writable only, level 2", 2, 01770, kOther, false, true, true},
      {"another's, sticky, writable by its owner only", 2, 01755, kOther, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const struct stat folder = Folder(c.folder), entry = OwnedBy(c.owner);
    EXPECT_EQ(KernelRefusesLink(c.level, folder, entry, kSelf), c.link);
    EXPECT_EQ(KernelRefusesFifo(c.level, folder, entry, kSelf), c.fifo);
    EXPECT_EQ(KernelRefusesReplacing(folder, entry, kSelf), c.replacing);
  }
  // Root replaces any file, as it may rename any; links and FIFOs bind it too.
  EXPECT_FALSE(KernelRefusesReplacing(Folder(01777), OwnedBy(kOther), 0));
  EXPECT_TRUE(KernelRefusesLink(1, Folder(01777), OwnedBy(kOther), 0));
}

}  // namespace
