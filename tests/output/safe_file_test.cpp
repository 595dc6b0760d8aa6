// A save either leaves the whole new file or nothing new at all, made either
// way the file systems allow: unnamed (O_TMPFILE), or with a temporary name.
// The kinds of target and their rules are tested through the companion, in
// tests/cli/target_kinds_test.cpp.

#include "output/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "output/saving_calls.h"
#include "output/signal_cleanup.h"

// Found by the test's printer beside the type, for the cases' names.
static void PrintTo(PendingFile::Creation creation, std::ostream* os) {
  *os << (creation == PendingFile::Creation::Unnamed ? "unnamed" : "named");
}

namespace {

namespace fs = std::filesystem;
using Creation = PendingFile::Creation;

class SafeFile : public testing::TestWithParam<Creation> {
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

  // Open, Write and Commit, made the way the test's parameter says.
  static SaveError Save(const fs::path& path, const std::function<bool(std::FILE*)>& fill) {
    PendingFile file;
    if (SaveError error = file.Open(path.string(), PendingFile::FifoReader::Wait, GetParam())) return error;
    if (SaveError error = file.Write(fill)) return error;
    return file.Commit();
  }

  static std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Everything in the folder, so a leftover temporary file shows.
  std::string Listing() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
    std::string listing;
    for (const auto& name : names) listing += name + " ";
    return listing;
  }

  static mode_t Mode(const fs::path& p) { return static_cast<mode_t>(fs::status(p).permissions()); }

  fs::path folder_;
};

TEST_P(SafeFile, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
  const fs::path target = folder_ / "run.csv";
  const mode_t mask = ::umask(022);
  EXPECT_FALSE(Save(target, Writing("first")));
  EXPECT_EQ(Contents(target), "first");
  EXPECT_EQ(Mode(target), 0644u);  // not the private mode of a temporary file

  ::chmod(target.c_str(), 0600);
  EXPECT_FALSE(Save(target, Writing("second")));
  ::umask(mask);
  EXPECT_EQ(Contents(target), "second");
  EXPECT_EQ(Mode(target), 0600u);
  EXPECT_EQ(Listing(), "run.csv ");
}

// The temporary name never grows with the target's, so the longest name
// the file system allows works either way.
TEST_P(SafeFile, TakesANameOfTheLongestLength) {
  const std::string longest(255, 'n');
  EXPECT_FALSE(Save(folder_ / longest, Writing("new")));
  EXPECT_FALSE(Save(folder_ / longest, Writing("newer")));
  EXPECT_EQ(Contents(folder_ / longest), "newer");
  EXPECT_EQ(Listing(), longest + " ");
  EXPECT_EQ(Save(folder_ / (longest + "n"), Writing("new")).Code, ENAMETOOLONG);
}

TEST_P(SafeFile, AFailedSaveLeavesNothingAndKeepsTheOldFile) {
  fs::create_directories(folder_ / "a folder");
  { std::ofstream(folder_ / "old.csv") << "old"; }
  const std::string missing = (folder_ / "missing").string();
  const struct {
    const char* name;
    std::string path;
    SaveError error;
  } cases[] = {
      {"the target is a folder", (folder_ / "a folder").string(), {EISDIR, {}}},
      {"the path ends in a slash", (folder_ / "run.csv/").string(), {EISDIR, {}}},
      {"the folder does not exist", missing + "/run.csv", {ENOENT, missing}},
      {"a file on the way", (folder_ / "old.csv" / "run.csv").string(), {ENOTDIR, (folder_ / "old.csv").string()}},
      {"empty path", "", {ENOENT, {}}},
  };
  for (const auto& c : cases) {
    const SaveError error = Save(c.path, Writing("new"));
    EXPECT_EQ(error.Code, c.error.Code) << c.name;
    EXPECT_EQ(error.Folder, c.error.Folder) << c.name;
  }

  // The writer itself fails half-way.
  const SaveError failing = Save(folder_ / "old.csv", [](std::FILE* f) {
    std::fputs("half", f);
    errno = ENOSPC;
    return false;
  });
  EXPECT_EQ(failing.Code, ENOSPC);
  EXPECT_EQ(Contents(folder_ / "old.csv"), "old");
  EXPECT_EQ(Listing(), "a folder old.csv ");
}

// Several files, all or none: nothing shows until Commit, and a file never
// committed goes without a trace.
TEST_P(SafeFile, APendingFileShowsOnlyOnCommit) {
  { std::ofstream(folder_ / "old.csv") << "old"; }
  {
    PendingFile csv;
    ASSERT_FALSE(csv.Open((folder_ / "old.csv").string(), PendingFile::FifoReader::Wait, GetParam()));
    ASSERT_FALSE(csv.Write(Writing("new")));
    EXPECT_EQ(Contents(folder_ / "old.csv"), "old");
  }
  EXPECT_EQ(Listing(), "old.csv ");

  PendingFile png;
  ASSERT_FALSE(png.Open((folder_ / "field.png").string(), PendingFile::FifoReader::Wait, GetParam()));
  ASSERT_FALSE(png.Write(Writing("png")));
  EXPECT_FALSE(fs::exists(folder_ / "field.png"));
  EXPECT_FALSE(png.Commit());
  EXPECT_EQ(Contents(folder_ / "field.png"), "png");
  EXPECT_EQ(png.Commit().Code, EBADF);  // nothing left to commit
}

// A later file cannot take its place (a folder took its name after the
// write): the earlier ones get their old contents back, a new one goes.
TEST_P(SafeFile, WhenALaterCommitFailsTheEarlierFilesAreRestored) {
  { std::ofstream(folder_ / "old.csv") << "old"; }
  PendingFile files[3];
  const char* names[] = {"old.csv", "new.png", "late.png"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(files[i].Open((folder_ / names[i]).string(), PendingFile::FifoReader::Wait, GetParam()));
    ASSERT_FALSE(files[i].Write(Writing("new")));
  }
  fs::create_directories(folder_ / "late.png" / "inside");
  PendingFile* all[] = {&files[0], &files[1], &files[2]};
  const CommitFailure failure = CommitTogether(all);
  EXPECT_EQ(failure.Index, 2u);
  EXPECT_NE(failure.Error.Code, 0);
  EXPECT_EQ(Contents(folder_ / "old.csv"), "old");
  EXPECT_EQ(Listing(), "late.png old.csv ");

  // And when every one can, all take their places, with nothing kept.
  fs::remove_all(folder_ / "late.png");
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(files[i].Open((folder_ / names[i]).string(), PendingFile::FifoReader::Wait, GetParam()));
    ASSERT_FALSE(files[i].Write(Writing(names[i])));
  }
  EXPECT_FALSE(CommitTogether(all).Error);
  for (const char* name : names) EXPECT_EQ(Contents(folder_ / name), name);
  EXPECT_EQ(Listing(), "late.png new.png old.csv ");
}

// What the name holds changes between the check and the commit: the save is
// refused, and what is there now stays as it is, a folder included, with
// nothing beside it; the first output of two keeps its old file too.
TEST_P(SafeFile, ANameThatChangedBeforeTheCommitIsRefusedAndLeftAsItIs) {
  const struct {
    const char* name;
    bool existed;  // a file was there when the save was opened
    std::function<void(const fs::path&)> change;
    const char* listing;
  } cases[] = {
      {"a folder took the file's place", true,
       [](const fs::path& p) {
         fs::remove(p);
         fs::create_directories(p / "inside");
       },
       "first.csv run.csv "},
      {"another file was renamed over it", true,
       [](const fs::path& p) {
         { std::ofstream(p.string() + ".other") << "other"; }
         fs::rename(p.string() + ".other", p);
       },
       "first.csv run.csv "},
      {"the file got another hard link", true, [](const fs::path& p) { fs::create_hard_link(p, p.string() + ".link"); },
       "first.csv run.csv run.csv.link "},
      {"a file appeared where there was none", false, [](const fs::path& p) { std::ofstream(p) << "other"; },
       "first.csv run.csv "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path first = folder_ / "first.csv", target = folder_ / "run.csv";
    { std::ofstream(first) << "old"; }
    if (c.existed) std::ofstream(target) << "old";
    PendingFile files[2];
    ASSERT_FALSE(files[0].Open(first.string(), PendingFile::FifoReader::Wait, GetParam()));
    ASSERT_FALSE(files[1].Open(target.string(), PendingFile::FifoReader::Wait, GetParam()));
    for (PendingFile& file : files) ASSERT_FALSE(file.Write(Writing("new")));
    c.change(target);
    const auto before = fs::is_directory(target) ? std::string("folder") : Contents(target);
    PendingFile* all[] = {&files[0], &files[1]};
    const CommitFailure failure = CommitTogether(all);
    EXPECT_EQ(failure.Index, 1u);
    EXPECT_NE(failure.Error.Code, 0);
    EXPECT_EQ(fs::is_directory(target) ? std::string("folder") : Contents(target), before);
    if (fs::is_directory(target)) {
      EXPECT_TRUE(fs::exists(target / "inside"));
    }
    EXPECT_EQ(Contents(first), "old");
    EXPECT_EQ(Listing(), c.listing);
  }
}

// The file system refuses more bytes in the middle of the file, as a full
// disk does.
TEST_P(SafeFile, NoPartialFileWhenTheDiskRefusesMore) {
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

  const SaveError error = Save(folder_ / "big.csv", Writing(std::string(100000, 'x')));

  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(error.Code, EFBIG);
  EXPECT_EQ(Listing(), "");
}

// A window must not hang on a FIFO that nobody reads.
TEST_P(SafeFile, AFifoWithoutReaderFailsWhenTheCallerMustNotWait) {
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(WriteFileSafely((folder_ / "fifo").string(), Writing("new"), PendingFile::FifoReader::DoNotWait).Code,
            ENXIO);
  EXPECT_TRUE(fs::is_fifo(folder_ / "fifo"));
}

// Each fsync of a save, with what the target held at that moment.
std::vector<std::string> syncs;
fs::path syncedTarget;
int RecordingFsync(int descriptor) {
  struct stat info {};
  ::fstat(descriptor, &info);
  std::ifstream in(syncedTarget, std::ios::binary);
  std::string content;
  in >> content;
  syncs.push_back(std::string(S_ISDIR(info.st_mode) ? "folder" : "file") + ", the target holding " + content);
  return ::fsync(descriptor);
}

// A power cut leaves the old file or the new one only when the new file is
// synced before it takes the target's place, and its folder after.
TEST_P(SafeFile, SyncsTheNewFileBeforeItTakesItsPlaceAndTheFolderAfter) {
  syncedTarget = folder_ / "run.csv";
  { std::ofstream(syncedTarget) << "old"; }
  syncs.clear();
  SavingCalls& calls = SavingSystemCalls();
  const SavingCalls real = calls;
  calls.Fsync = RecordingFsync;
  const SaveError error = Save(syncedTarget, Writing("new"));
  calls = real;
  ASSERT_FALSE(error) << std::strerror(error.Code);
  EXPECT_EQ(syncs, (std::vector<std::string>{"file, the target holding old", "folder, the target holding new"}));
}

INSTANTIATE_TEST_SUITE_P(, SafeFile, testing::Values(Creation::Unnamed, Creation::Named),
                         [](const testing::TestParamInfo<Creation>& info) {
                           return info.param == Creation::Unnamed ? "Unnamed" : "Named";
                         });

// A signal that ends the program in the middle of a write: the new file goes
// with it, the old one stays. Unnamed, there is nothing to remove, even
// after SIGKILL; named, the signal handler removes it.
class SignalInWrite : public testing::TestWithParam<std::tuple<Creation, int>> {};

TEST_P(SignalInWrite, LeavesOnlyTheOldFile) {
  const auto [creation, signal] = GetParam();
  const fs::path folder = fs::temp_directory_path() / ("signal_in_write." + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  { std::ofstream(folder / "run.csv") << "old"; }
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);

  const pid_t child = ::fork();
  if (child == 0) {
    SetUpSavingSignals();
    PendingFile file;
    if (file.Open((folder / "run.csv").string(), PendingFile::FifoReader::Wait, creation)) ::_exit(1);
    (void)file.Write([&](std::FILE* f) {
      std::fputs("half", f);
      std::fflush(f);
      if (::write(ready[1], "x", 1) != 1) ::_exit(2);
      for (;;) ::pause();
      return true;
    });
    ::_exit(1);
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  std::size_t during = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++during;
  EXPECT_EQ(during, creation == Creation::Unnamed ? 1u : 2u) << "the new file shows while written";

  ::kill(child, signal);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "ends as the signal ends it";

  std::string names;
  for (const auto& e : fs::directory_iterator(folder)) names += e.path().filename().string() + " ";
  EXPECT_EQ(names, "run.csv ");
  std::ifstream in(folder / "run.csv");
  std::string content;
  in >> content;
  EXPECT_EQ(content, "old");
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(, SignalInWrite,
                         testing::Values(std::tuple(Creation::Named, SIGINT), std::tuple(Creation::Named, SIGTERM),
                                         std::tuple(Creation::Named, SIGHUP), std::tuple(Creation::Unnamed, SIGKILL)),
                         [](const testing::TestParamInfo<std::tuple<Creation, int>>& info) {
                           const int signal = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param) == Creation::Unnamed ? "Unnamed" : "Named") +
                                  "_" + sigabbrev_np(signal);
                         });

}  // namespace
