// A save either leaves the whole new file or nothing new at all.

#include "output/safe_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class SafeFile : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("safe_file_test." + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::function<bool(std::FILE*)> Writing(const std::string& text) {
    return [text](std::FILE* f) { return std::fwrite(text.data(), 1, text.size(), f) == text.size(); };
  }

  static std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Everything in the folder, so a leftover temporary file shows.
  std::string Listing() const {
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder_)) names += entry.path().filename().string() + " ";
    return names;
  }

  fs::path folder_;
};

TEST_F(SafeFile, WritesANewFileAndReplacesAnOldOne) {
  const fs::path target = folder_ / "run.csv";
  EXPECT_EQ(WriteFileSafely(target.string(), Writing("first")), 0);
  EXPECT_EQ(Contents(target), "first");
  EXPECT_EQ(WriteFileSafely(target.string(), Writing("second")), 0);
  EXPECT_EQ(Contents(target), "second");
  EXPECT_EQ(Listing(), "run.csv ");

  // Not the private mode of a temporary file.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  EXPECT_EQ(fs::status(target).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(SafeFile, AFailedSaveLeavesNothingAndKeepsTheOldFile) {
  fs::create_directories(folder_ / "a folder");
  { std::ofstream(folder_ / "old.csv") << "old"; }
  const struct {
    const char* name;
    std::string path;
    int error;
  } cases[] = {
      {"the target is a folder", (folder_ / "a folder").string(), EISDIR},
      {"the path ends in a slash", (folder_ / "run.csv/").string(), EISDIR},
      {"the folder does not exist", (folder_ / "missing" / "run.csv").string(), ENOENT},
      {"empty path", "", ENOENT},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteFileSafely(c.path, Writing("new")), c.error) << c.name;
  }
  // A folder that nobody may write to, even as root.
  EXPECT_NE(WriteFileSafely("/proc/spielfeld.csv", Writing("new")), 0);

  // The writer itself fails half-way.
  const int failing = WriteFileSafely((folder_ / "old.csv").string(), [](std::FILE* f) {
    std::fputs("half", f);
    errno = ENOSPC;
    return false;
  });
  EXPECT_EQ(failing, ENOSPC);
  EXPECT_EQ(Contents(folder_ / "old.csv"), "old");
  EXPECT_EQ(Listing().size(), std::string("a folder old.csv ").size()) << Listing();
}

// Several files, all or none: nothing shows until Commit, and a file never
// committed goes without a trace.
TEST_F(SafeFile, APendingFileShowsOnlyOnCommit) {
  { std::ofstream(folder_ / "old.csv") << "old"; }
  {
    PendingFile csv;
    ASSERT_EQ(csv.Write((folder_ / "old.csv").string(), Writing("new")), 0);
    EXPECT_EQ(Contents(folder_ / "old.csv"), "old");
  }
  EXPECT_EQ(Listing(), "old.csv ");

  PendingFile png;
  ASSERT_EQ(png.Write((folder_ / "field.png").string(), Writing("png")), 0);
  EXPECT_FALSE(fs::exists(folder_ / "field.png"));
  EXPECT_EQ(png.Commit(), 0);
  EXPECT_EQ(Contents(folder_ / "field.png"), "png");
  EXPECT_EQ(png.Commit(), ENOENT);  // nothing left to commit
}

// The file system refuses more bytes in the middle of the file, as a full
// disk does.
TEST_F(SafeFile, NoPartialFileWhenTheDiskRefusesMore) {
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

  const int error = WriteFileSafely((folder_ / "big.csv").string(), Writing(std::string(100000, 'x')));

  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Listing(), "");
}

}  // namespace
