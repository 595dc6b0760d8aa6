// spielfeld-daten's outputs, all or none: two outputs in one file, a failed
// standard output, a file-size limit, and a kill at any moment of a long
// write. The kinds of target are in target_kinds_test.cpp.

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#include "tests/cli/companion_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kRun = {"--zufall", "--seed", "5", "--ticks", "40"};

std::vector<std::string> With(std::vector<std::string> more) {
  std::vector<std::string> args = kRun;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_F(Companion, TwoOutputsInOneFileAreRefusedBeforeAnythingIsWritten) {
  { std::ofstream(File("s.csv")) << "old"; }
  fs::create_symlink("s.csv", File("link.csv"));
  const std::string captured = (folder_ / "stdout").string();
  const struct {
    const char* name;
    std::vector<std::string> outputs;
    const char* mention;
  } cases[] = {
      {"one path twice", {"-o", File("s.csv"), "--spielfeld-png", File("s.csv")}, "are the same file"},
      {"two spellings of one path",
       {"-o", File("s.csv"), "--diagramm-png", File("../files/./s.csv")},
       "are the same file"},
      {"a link and the file it names",
       {"--spielfeld-png", File("link.csv"), "--diagramm-png", File("s.csv")},
       "are the same file"},
      {"two spellings of a new file",
       {"-o", File("new.csv"), "--diagramm-png", File("../files/new.csv")},
       "are the same file"},
      {"a picture on standard output, where the CSV goes", {"--spielfeld-png", captured}, "is standard output"},
  };
  for (const auto& c : cases) {
    const Result r = Run(With(c.outputs));
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(Read(File("s.csv")), "old") << c.name;
    EXPECT_EQ(Listing(), (std::vector<std::string>{"link.csv", "s.csv"})) << c.name;
  }
}

// Standard output is written before any file takes its place: when it
// fails, every file is as it was.
TEST_F(Companion, AFailedStandardOutputLeavesEveryFileAsItWas) {
  { std::ofstream(File("field.png")) << "old"; }
  const Result r =
      Run(With({"--spielfeld-png", File("field.png"), "--diagramm-png", File("diagram.png")}), "", "/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write the CSV to standard output: No space left on device"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_EQ(Read(File("field.png")), "old");
  EXPECT_EQ(Listing(), std::vector<std::string>{"field.png"});
}

// Under `ulimit -f` the write fails with the program's own line, instead of
// SIGXFSZ ending it; the old file stays and nothing is left beside it.
TEST_F(Companion, AFileSizeLimitGetsAMessageAndKeepsTheOldFile) {
  { std::ofstream(File("run.csv")) << "old"; }
  for (const char* option : {"-o", "--spielfeld-png"}) {
    const Result r = Run({"--zufall", "--ticks", "2000", option, File("run.csv")}, "ulimit -f 1; ");
    EXPECT_EQ(r.status, 2) << option;
    EXPECT_NE(r.err.find("the file would exceed the file size limit"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(Read(File("run.csv")), "old");
    EXPECT_EQ(Listing(), std::vector<std::string>{"run.csv"});
  }
}

// The size of the file that `pid` writes into `folder` without a name yet,
// or -1 before it has one.
long long WrittenSoFar(pid_t pid, const fs::path& folder) {
  std::error_code ignored;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
    const std::string to = fs::read_symlink(fd.path(), ignored).string();
    if (!to.starts_with(folder.string() + "/") || to == folder.string() + "/run.csv") continue;
    struct stat info {};
    if (::stat(fd.path().c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_size;
  }
  return -1;
}

pid_t Start(const std::vector<std::string>& args, const fs::path& log) {
  std::vector<std::string> all = {SPIELFELD_DATEN};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// Polls until the new file has its first bytes: true then, false when the
// companion ended first (and was reaped).
bool AwaitWrite(pid_t pid, const fs::path& folder, int& status) {
  while (WrittenSoFar(pid, folder) <= 0) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

// Killed at a random moment of a long write, by any signal that ends it:
// the target holds the old file or the whole new one, and nothing is left
// beside it. SPIELFELD_KILL_TRIALS and SPIELFELD_KILL_TICKS make the run
// longer (bench/kill_during_save.sh); SPIELFELD_KILL_SEED repeats one.
TEST_F(Companion, AKillAtAnyMomentOfTheWriteLeavesTheOldFileOrTheNewOne) {
  const auto setting = [](const char* name, unsigned long long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtoull(value, nullptr, 10) : fallback;
  };
  const auto trials = setting("SPIELFELD_KILL_TRIALS", 8);
  const std::string ticks = std::to_string(setting("SPIELFELD_KILL_TICKS", 20000));
  const auto seed = setting("SPIELFELD_KILL_SEED", std::random_device{}());
  std::printf("seed %llu (SPIELFELD_KILL_SEED repeats it)\n", seed);
  std::mt19937_64 random(seed);

  const fs::path folder = folder_ / "files";
  const std::vector<std::string> args = {"--zufall", "--seed", "9", "--ticks", ticks, "-o", File("run.csv")};
  const fs::path log = folder_ / "log";

  // The whole new file, and how long its write takes.
  int status = 0;
  const pid_t first = Start(args, log);
  ASSERT_TRUE(AwaitWrite(first, folder, status)) << "the write was over before it was seen";
  const auto began = std::chrono::steady_clock::now();
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(log);
  const std::string whole = Read(File("run.csv"));

  const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGKILL};
  int killedInTheWrite = 0;
  for (unsigned long long trial = 0; trial < trials; ++trial) {
    { std::ofstream(File("run.csv"), std::ios::trunc) << "old"; }
    const int signal = signals[trial % std::size(signals)];
    const pid_t pid = Start(args, log);
    if (AwaitWrite(pid, folder, status)) {
      // Anywhere from the first bytes to a little after the end.
      std::uniform_real_distribution<double> moment(0, took.count() * 1.1);
      std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
      if (WrittenSoFar(pid, folder) > 0) ++killedInTheWrite;
      ::kill(pid, signal);
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    }

    SCOPED_TRACE("trial " + std::to_string(trial) + ", " + sigabbrev_np(signal));
    // The other signals wait for the commit. A SIGKILL within its few
    // system calls (the link, the exchange, the unlink) cannot be waited
    // for, and no program cleans up after it: it may leave one file of a
    // hidden name, holding the old text or the whole new one. Under load
    // that window is hit now and then.
    if (signal == SIGKILL) {
      for (const std::string& name : Listing()) {
        if (!name.starts_with(".spielfeld-")) continue;
        const std::string left = Read(folder / name);
        EXPECT_TRUE(left == "old" || left == whole) << name << ": " << left.size() << " bytes";
        fs::remove(folder / name);
      }
    }
    EXPECT_EQ(Listing(), std::vector<std::string>{"run.csv"});
    const std::string now = Read(File("run.csv"));
    EXPECT_TRUE(now == "old" || now == whole) << now.size() << " bytes";
    if (WIFEXITED(status)) {
      EXPECT_EQ(now, whole) << Read(log);
    }
  }
  std::printf("%d of %llu kills fell in the write\n", killedInTheWrite, trials);
}

}  // namespace
