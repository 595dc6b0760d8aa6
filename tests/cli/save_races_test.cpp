// spielfeld-daten against what changes under it while it saves: a racer
// that renames hard-linked files over the target, and a signal between the
// commits of two outputs. SPIELFELD_RACE_TRIALS makes the race longer
// (bench/race_during_save.sh).

#include <fcntl.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>

#include "tests/cli/companion_fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Run40(const std::string& target) {
  return {"--zufall", "--seed", "5", "--ticks", "40", "-o", target};
}

// Until killed: puts another name of `victim` at `target`, then a plain
// file, again and again.
pid_t StartRacer(const fs::path& victim, const fs::path& target) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  const fs::path link = target.parent_path() / "racer-link", plain = target.parent_path() / "racer-plain";
  for (;;) {
    if (::link(victim.c_str(), link.c_str()) == 0) ::rename(link.c_str(), target.c_str());
    const int fd = ::open(plain.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      if (::write(fd, "old", 3) != 3) ::_exit(1);
      ::close(fd);
      ::rename(plain.c_str(), target.c_str());
    }
    // A plain file for a moment, so that a save may start on it.
    ::usleep(100);
  }
}

// Whatever the racer does, a file with other hard links is never written
// into, and nothing is left beside the target: the save succeeds or is
// refused with one line.
TEST_F(Companion, ARacerRenamingHardLinksOverTheTargetNeverGetsAWriteIntoThem) {
  const char* setting = std::getenv("SPIELFELD_RACE_TRIALS");
  const unsigned long trials = setting != nullptr ? std::strtoul(setting, nullptr, 10) : 200;
  const fs::path victim = File("victim.txt"), target = File("run.csv");
  { std::ofstream(victim) << "victim"; }
  // Stopped however the test ends.
  const struct Racer {
    pid_t pid;
    ~Racer() {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  } racer{StartRacer(victim, target)};
  unsigned long written = 0, linked = 0, changed = 0;
  for (unsigned long trial = 0; trial < trials; ++trial) {
    const Result r = Run(Run40(target));
    if (r.status == 0) {
      ++written;
    } else {
      // Found linked when checked, or changed by the commit.
      ++(r.err.find("hard links") != std::string::npos ? linked : changed);
      EXPECT_EQ(r.status, 2) << r.err;
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    ASSERT_EQ(Read(victim), "victim") << "trial " << trial << ": " << r.err;
  }
  for (const std::string& name : Listing()) EXPECT_FALSE(name.starts_with(".spielfeld-")) << name;
  std::printf("%lu trials: %lu written, %lu refused as linked, %lu as changed meanwhile\n", trials, written, linked,
              changed);
}

// A signal between the commits of two outputs waits until both are made:
// the files are all new, with nothing beside them. The signal is sent by
// strace at the first commit's rename.
TEST_F(Companion, ASignalBetweenTwoCommitsWaitsForTheSecond) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "no strace";
  { std::ofstream(File("run.csv")) << "old"; }
  { std::ofstream(File("field.png")) << "old"; }
  const std::vector<std::string> args = {"--zufall", "--seed", "5", "--ticks", "40"};
  std::vector<std::string> fresh = args;
  fresh.insert(fresh.end(), {"-o", File("new.csv")});
  ASSERT_EQ(Run(fresh).status, 0);
  const std::string csv = Read(File("new.csv"));
  fs::remove(File("new.csv"));

  std::vector<std::string> both = args;
  both.insert(both.end(), {"-o", File("run.csv"), "--spielfeld-png", File("field.png")});
  const Result r = Run(both, "strace -f -o /dev/null -e trace=renameat2 -e inject=renameat2:signal=SIGTERM:when=1 ");
  if (r.err.find("ptrace") != std::string::npos) GTEST_SKIP() << "strace may not trace here: " << r.err;
  EXPECT_NE(r.status, 0) << "the signal ends the program after the commits";
  EXPECT_EQ(Read(File("run.csv")), csv);
  EXPECT_EQ(Read(File("field.png")).substr(1, 3), "PNG");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"field.png", "run.csv"}));
}

}  // namespace
