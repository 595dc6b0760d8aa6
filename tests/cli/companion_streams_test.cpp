// spielfeld-daten's streams: closed standard descriptors, pipes and FIFOs
// whose reader goes away, and devices, each with its documented status.

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

#include "tests/cli/companion_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kRun = {"--zufall", "--seed", "5", "--ticks", "2000"};

std::vector<std::string> With(std::vector<std::string> more) {
  std::vector<std::string> args = kRun;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

void ExpectOneLine(const Result& r, const char* mention) {
  EXPECT_NE(r.err.find(mention), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

// A closed descriptor 0 or 1 must not be taken by an output's own file,
// which would then get what was meant for standard output.
TEST_F(Companion, ClosedStandardDescriptorsAreNoOutputsNumbers) {
  const Result picture = Run(With({"--spielfeld-png", File("q.png")}), "exec <&-; ", "&-");
  EXPECT_EQ(picture.status, 1);
  ExpectOneLine(picture, "cannot write the CSV to standard output: the descriptor is closed");
  EXPECT_EQ(Listing(), std::vector<std::string>{});

  const Result devStdout = Run(With({"-o", "/dev/stdout"}), "", "&-");
  EXPECT_EQ(devStdout.status, 2);
  ExpectOneLine(devStdout, "cannot write '/dev/stdout': the descriptor is closed");
}

// A failed save is one line in either language, though the window's
// German message box puts the reason on a line of its own.
TEST_F(Companion, AFailedSaveIsOneLineInEitherLanguage) {
  const std::string target = File("missing/x.csv");
  const std::string folder = File("missing");
  const Result german = Run(With({"--lang", "de", "-o", target}));
  EXPECT_EQ(german.status, 2);
  ExpectOneLine(german,
                ("»" + target + "« kann nicht geschrieben werden: Den Ordner »" + folder + "« gibt es nicht.").c_str());
  const Result english = Run(With({"-o", target}));
  EXPECT_EQ(english.status, 2);
  ExpectOneLine(english, ("cannot write '" + target + "'").c_str());
}

// A pipe's reader that goes away is a message, never a silent SIGPIPE:
// status 1 on standard output, 2 for a FIFO given with -o.
TEST_F(Companion, AReaderThatGoesAwayGetsOneLineAndItsStatus) {
  const fs::path fifo = folder_ / "files" / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path err = folder_ / "stderr";
  // A long CSV, many times what a pipe holds.
  std::vector<std::string> args = {SPIELFELD_DATEN, "--lang", "en", "--zufall", "--seed", "5", "--ticks", "50000"};
  for (const bool toFifo : {false, true}) {
    SCOPED_TRACE(toFifo ? "a FIFO given with -o" : "standard output");
    std::vector<std::string> all = args;
    if (toFifo) all.insert(all.end(), {"-o", fifo.string()});
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(ends[1], 1);
      const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(errFd, 2);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(ends[1]);
    const int reader = toFifo ? ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC) : ends[0];
    char some[10];
    EXPECT_EQ(::read(reader, some, sizeof some), static_cast<ssize_t>(sizeof some));
    ::close(reader);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (toFifo) ::close(ends[0]);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), toFifo ? 2 : 1);
    ExpectOneLine({0, "", Read(err)}, "Broken pipe");
  }
}

// Character devices are exempt from the rule that no two outputs share a
// file: nothing is lost in /dev/null.
TEST_F(Companion, APictureInDevNullBesideStandardOutputInDevNull) {
  const Result r = Run(With({"--spielfeld-png", "/dev/null"}), "", "/dev/null");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

// A stream cannot be taken back, so it gets nothing when a file fails.
TEST_F(Companion, AStreamGetsNothingWhenAFileFails) {
  const fs::path stream = folder_ / "stream";
  const Result r = Run(With({"-o", "/dev/fd/3", "--spielfeld-png", File("field.png")}),
                       "ulimit -f 1; exec 3>" + Quoted(stream.string()) + "; ");
  EXPECT_EQ(r.status, 2);
  ExpectOneLine(r, "the file would exceed the file size limit");
  EXPECT_EQ(Read(stream), "");
  EXPECT_EQ(Listing(), std::vector<std::string>{});
}

}  // namespace
