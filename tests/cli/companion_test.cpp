// spielfeld-daten as a user runs it: its answers to bad arguments, its files,
// and its pictures read back with libpng.

#include <gtest/gtest.h>
#include <png.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/bitmap.h"
#include "canvas/enlarged.h"
#include "diagram/annotated_diagram.h"
#include "diagram/quantity.h"
#include "output/csv.h"
#include "run/run_state.h"
#include "session/lesson_link.h"
#include "session/session.h"
#include "simulation/random.h"
#include "tests/cli/companion_fixture.h"

namespace {

namespace fs = std::filesystem;

// Three of the bad command lines below build on this link, and each adds one thing to it: a
// further parameter holding a line break, --ticks, or --zufall.
constexpr const char* kALink =
    "file:///usr/share/spielfeld/spielfeld.html?start=100,100,3,0&gravitation=5&reibung=0&reibungsrechteck=0"
    "&vorgabe=1&diagramm=y&spalte=9&tick=10";

// Two writable outputs are named on each command line, so finding just the folder made at the
// start shows that a refused command leaves neither a picture nor a CSV behind.
TEST_F(Companion, EveryBadArgumentGetsOneLineAndStatus2AndNoFile) {
  fs::create_directories(folder_ / "files" / "a folder");
  const std::vector<std::string> good = {"--zufall", "--seed", "1", "--ticks", "50"};
  // Appended cases may repeat an option that `good` already gives, such as --ticks: the second
  // value must be refused although the first is fine. Several numbers sit one step past a limit:
  // start X 19 and 413 against 20..412, Y 360 against 359, VX 11 against 10, and 1000000001 ticks
  // against 1000000000. A case with `replace` set is the whole command apart from the outputs, so
  // it can leave out something required, as --zufall without --ticks does.
  const struct {
    std::vector<std::string> args;  // appended to, or in place of, a good command line
    bool replace;
  } cases[] = {
      {{"--schwerkraft", "5"}, false},
      {{"-x"}, false},
      {{"--ticks"}, false},
      {{"--ticks", "zehn"}, false},
      {{"--ticks", "-1"}, false},
      {{"--ticks", "1000000001"}, false},
      {{"--ticks", "99999999999999999999999"}, false},
      {{"--ticks", "5x"}, false},
      {{"--ticks", "+5"}, false},
      {{"--ticks", ""}, false},
      {{"--gravitation", "11"}, false},
      {{"--gravitation", "-1"}, false},
      {{"--reibung", "2.5"}, false},
      {{"--seed", "-3"}, false},
      {{"--diagramm", "w"}, false},
      {{"--zone", "10,10,5,20"}, false},
      {{"--zone", "10,200,50,100"}, false},
      {{"--zone", "0,0,433,100"}, false},
      {{"--zone", "1,2,3"}, false},
      {{"--zone", "1,2,3,4", "--reibungsrechteck"}, false},
      {{"--start", "100,100,0,0"}, false},
      {{"--zufall=ja"}, false},
      {{"--reibungsrechteck=ja"}, false},
      {{"--diagramm", ""}, false},
      {{"--csv-form", "excel"}, false},
      {{"--csv-form"}, false},
      {{"-o", ""}, false},
      {{"--png-massstab", "3"}, false},
      {{"--png-massstab", "0"}, false},
      {{"--png-massstab", "8"}, false},
      {{"--diagramm-beschriftet-png", ""}, false},
      // Echoed values stay on the one line, escaped.
      {{"--diagramm", "a\nb"}, false},
      {{"--ticks", "5\x1b[2J"}, false},
      {{"--zone", "1,2,3,\r4"}, false},
      {{"--neu\nstart"}, false},
      {{"--start", "19,100,0,0", "--ticks", "5"}, true},
      {{"--start", "413,100,0,0", "--ticks", "5"}, true},
      {{"--start", "100,360,0,0", "--ticks", "5"}, true},
      {{"--start", "100,100,11,0", "--ticks", "5"}, true},
      {{"--start", "100,100,0", "--ticks", "5"}, true},
      {{"--start", "100,,0,0", "--ticks", "5"}, true},
      {{"--zufall"}, true},
      {{"--ticks", "5"}, true},
      {{"--link", "https://schule.example/spielfeld.html?tick=5"}, true},
      {{"--link", "?tick=5&tick=5"}, true},
      {{"--link", std::string(kALink) + "&x=\n"}, true},
      {{"--link", kALink, "--ticks", "5"}, true},
      {{"--zufall", "--link", kALink}, true},
  };
  const std::vector<std::string> outputs = {"-o", File("run.csv"), "--spielfeld-png", File("field.png")};
  for (const auto& c : cases) {
    std::vector<std::string> args = c.replace ? c.args : good;
    if (!c.replace) args.insert(args.end(), c.args.begin(), c.args.end());
    // The outputs first, so that an option missing its value stays last.
    args.insert(args.begin(), outputs.begin(), outputs.end());
    std::string shown;
    for (const auto& a : args) shown += a + " ";

    const Result r = Run(args);
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    // This must stop the test, because the next checks need a character to look at. On an empty
    // string find() gives npos and size() - 1 wraps round to the same value, so the one-line check
    // would pass, and end() - 1 would lie before begin().
    ASSERT_FALSE(r.err.empty()) << shown;
    // The first line break has to be the last character, which rules out both a second line and a
    // message without its line end.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << "\n" << r.err;
    // The closing line break is left out of the search, as it is a control character itself. The
    // cast is needed because iscntrl is undefined for a negative char, which the bytes of a
    // non-ASCII letter can be.
    EXPECT_TRUE(std::none_of(r.err.begin(), r.err.end() - 1,
                             [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); }))
        << shown << "\n"
        << r.err;
    // rfind with position 0 tries the start of the text alone, so this asks whether the message
    // begins with the program's name.
    EXPECT_EQ(r.err.rfind("spielfeld-daten: ", 0), 0u) << r.err;
    EXPECT_EQ(Listing(), std::vector<std::string>{"a folder"}) << shown;
  }
}

TEST_F(Companion, AnUnwritableFileFailsTheWholeCommandAndLeavesOldFilesAlone) {
  fs::create_directories(folder_ / "files" / "a folder");
  { std::ofstream(File("old.csv")) << "old"; }
  // Three ways to fail: the target is itself a folder, its parent folder does not exist, or it
  // lies in /proc, where no ordinary file can be created.
  const std::string unwritable[] = {File("a folder"), File("missing/run.csv"), "/proc/spielfeld.png"};
  for (const auto& bad : unwritable) {
    for (const char* option : {"-o", "--diagramm-png"}) {
      std::vector<std::string> args = {"--zufall", "--seed", "1", "--ticks", "20", option, bad};
      // When the picture is the bad output, the CSV goes to a good file that already has contents.
      // That file must still say "old" afterwards, so one failing output has to hold back the
      // other.
      if (std::string(option) != "-o") args.insert(args.end(), {"-o", File("old.csv")});
      const Result r = Run(args);
      EXPECT_EQ(r.status, 2) << option << " " << bad;
      EXPECT_NE(r.err.find(bad), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
      EXPECT_EQ(Read(File("old.csv")), "old") << option << " " << bad;
      // The two entries are the folder and old.csv; a third would be something the failed save
      // left behind.
      EXPECT_EQ(Listing().size(), 2u) << option << " " << bad;
    }
  }
}

// --help in each language: every option, the ranges and exit statuses, and
// no line wider than a terminal's 80 columns.
TEST_F(Companion, HelpAndVersion) {
  // `environment` is shell text put before the command. `holds` lists what is expected in that
  // language alone, while the option names, which are the same in both, are checked for every case
  // in the loop below.
  struct Case {
    const char* name;
    const char* environment;
    std::vector<std::string> args;
    std::vector<const char*> holds;
  };
  // The first case unsets the locale variables so that the tester's own settings cannot hide the
  // default. The second empties LANGUAGE, which would otherwise outrank LC_ALL for messages. In
  // the third, fr:en has to fall through to English, since French is not one of the languages
  // offered.
  const Case cases[] = {
      {"GermanByDefault",
       "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG ",
       {"--help"},
       {"Aufruf: spielfeld-daten", "X 20..412, Y 20..359", "die letzten 1728000 Ticks", "--csv-form spreadsheet",
        "Rückgabewert: 0 bei Erfolg", "; 1, wenn", "2 für ein falsches Argument"}},
      {"EnglishLocale",
       "LANGUAGE= LC_ALL=en_GB.UTF-8 ",
       {"-h"},
       {"Usage: spielfeld-daten", "X 20..412, Y 20..359", "the last 1728000 ticks", "Exit status: 0", "; 1 when",
        "2 for a bad argument"}},
      {"EnglishAmongTheLanguages", "LANGUAGE=fr:en LC_ALL=fr_FR.UTF-8 ", {"--help"}, {"Usage: spielfeld-daten"}},
      {"OptionOverEnvironment", "LC_ALL=de_DE.UTF-8 ", {"--lang", "en", "--help"}, {"Usage: spielfeld-daten"}},
      {"OptionGerman", "LC_ALL=en_US.UTF-8 ", {"--lang=de", "--help"}, {"Aufruf: spielfeld-daten"}},
  };
  for (const Case& c : cases) {
    const Result help = Run(c.args, c.environment);
    EXPECT_EQ(help.status, 0) << c.name;
    for (const char* text : {"--start", "--zufall", "--seed", "--zone", "--ticks", "--gravitation", "--reibung", "-o",
                             "--spielfeld-png", "--diagramm-png", "--diagramm-beschriftet-png", "--png-massstab",
                             "--csv-form", "--csv-names", "--lang", "-h, --help"}) {
      EXPECT_NE(help.out.find(text), std::string::npos) << c.name << ": " << text;
    }
    for (const char* text : c.holds) EXPECT_NE(help.out.find(text), std::string::npos) << c.name << ": " << text;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
      // Counts characters instead of bytes by skipping UTF-8 continuation bytes, whose top two
      // bits are 10. The ü in "Rückgabewert" is C3 BC: C3 is counted and BC is not, so the word's
      // 13 bytes make 12 columns. Counting bytes would fail German lines that do fit.
      const auto columns = std::count_if(line.begin(), line.end(), [](char b) { return (b & 0xC0) != 0x80; });
      EXPECT_LE(columns, 80) << c.name << ": " << line;
    }
  }
  const Result version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("spielfeld-daten ", 0), 0u);
  // An answer that cannot be written is a failure.
  for (const char* option : {"--help", "--version"}) EXPECT_EQ(Run({option}, "", "/dev/full").status, 1) << option;
}

// A message in each language, whole.
TEST_F(Companion, MessagesInTheUsersLanguage) {
  struct Case {
    const char* language;
    std::vector<std::string> args;
    const char* message;
  };
  // The last case asks for a language that is not offered. Its message is in German because the
  // locale variables are unset for these runs, which leaves the default, and the bad value wins
  // over --help.
  const Case cases[] = {
      {"de", {"--zufall", "--ticks", "5", "extra"}, "unerwartetes Argument 'extra' (siehe --help)"},
      {"en", {"--zufall", "--ticks", "5", "extra"}, "unexpected argument 'extra' (see --help)"},
      {"de", {"--zufall", "--ticks", "5", "--extra"}, "unbekannte Option '--extra' (siehe --help)"},
      {"en", {"--zufall", "--ticks", "5", "--extra"}, "unknown option '--extra' (see --help)"},
      {"de", {"--zufall", "--ticks", "x"}, "--ticks: 'x' ist keine ganze Zahl von 0 bis 1000000000"},
      {"en", {"--zufall", "--ticks", "x"}, "--ticks: 'x' is not a whole number from 0 to 1000000000"},
      {"de", {"--zufall"}, "--ticks N fehlt (siehe --help)"},
      {"en", {"--ticks", "5"}, "give either --start X,Y,VX,VY or --zufall (see --help)"},
      {"de", {"--zufall", "--ticks", "5", "--diagramm"}, "--diagramm braucht einen Wert"},
      {"fr", {"--help"}, "--lang: 'fr' ist keins von de, en"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // --lang goes to the front so that an option tested for its missing value, like --diagramm,
    // stays last and cannot take --lang as that value.
    args.insert(args.begin(), {"--lang", c.language});
    const Result r = Run(args, "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG ");
    EXPECT_EQ(r.status, 2) << c.message;
    // Compares the whole of standard error, so a changed word, a second line or a missing prefix
    // fails here.
    EXPECT_EQ(r.err, std::string("spielfeld-daten: ") + c.message + "\n");
  }
}

TEST_F(Companion, StandardOutputAndFileHoldTheSameCsv) {
  const std::vector<std::string> args = {"--start", "100,50,3,-4", "--reibung", "3", "--ticks", "400"};
  const Result toStdout = Run(args);
  std::vector<std::string> toFile = args;
  toFile.insert(toFile.end(), {"-o", File("run.csv")});
  const Result quiet = Run(toFile);
  EXPECT_EQ(toStdout.status, 0);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.out, "");
  EXPECT_EQ(Read(File("run.csv")), toStdout.out);
  // The row of tick 0 holds the start values 100,50,3,-4 and the speed 5, the root of 9 + 16.
  // Gravity, friction and the zone switch are empty in it, and the zone is the whole field,
  // 0,0,433,380.
  EXPECT_EQ(toStdout.out.rfind(CsvHeader() + "\n0,0,100,50,3,-4,5,,,,0,0,433,380\n", 0), 0u);
  // 402 lines are the header, the row of tick 0 and one row for each of the 400 ticks.
  EXPECT_EQ(std::count(toStdout.out.begin(), toStdout.out.end(), '\n'), 402);
}

// The start range is the drawn one: from 20, one nearer the low walls than
// their limit, up to the field's size less 21.
TEST_F(Companion, GivenStartsReachTheEndsOfTheDrawnRange) {
  // Two opposite corners of the range, with the field at 433 by 380: 433 - 21 = 412 and 380 - 21 =
  // 359. The velocities are at their own ends, -10 and 10.
  for (const char* start : {"20,20,-10,-10", "412,359,10,10"}) {
    const Result r = Run({"--start", start, "--ticks", "0"});
    ASSERT_EQ(r.status, 0) << start << ": " << r.err;
    // The leading line break ties the match to the beginning of a row, and the comma after the
    // start values keeps a longer last number from matching.
    EXPECT_NE(r.out.find(std::string("\n0,0,") + start + ","), std::string::npos) << r.out;
  }
}

// The header in English, or with 1.0's names for the scripts written for
// it; the rows are the same.
TEST_F(Companion, CsvNamesOfThisReleaseOrOf1_0) {
  const std::vector<std::string> run = {"--start", "100,50,3,-4", "--ticks", "3"};
  const Result current = Run(run);
  std::vector<std::string> old = run;
  old.insert(old.end(), {"--csv-names", "1.0"});
  const Result release = Run(old);
  ASSERT_EQ(current.status, 0) << current.err;
  ASSERT_EQ(release.status, 0) << release.err;
  const auto header = [](const std::string& csv) { return csv.substr(0, csv.find('\n')); };
  EXPECT_NE(header(current.out).find(",gravity,friction,friction_zone,zone_left,"), std::string::npos);
  EXPECT_NE(header(release.out).find(",gravitation,reibung,reibungsrechteck,zone_left,"), std::string::npos);
  // Both texts are cut at their first line break, so everything after the header is compared,
  // including how the lines end.
  EXPECT_EQ(current.out.substr(current.out.find('\n')), release.out.substr(release.out.find('\n')));
  EXPECT_EQ(Run({"--zufall", "--ticks", "1", "--csv-names", "2.0", "--lang", "en"}).err,
            "spielfeld-daten: --csv-names: '2.0' is none of current, 1.0\n");
}

TEST_F(Companion, EachCsvFormIsTheCoresText) {
  for (const CsvFormRules& rules : kCsvForms) {
    const Result r =
        Run({"--start", "100,50,3,-4", "--reibung", "3", "--ticks", "400", "--csv-form", std::string(rules.Option)});
    ASSERT_EQ(r.status, 0) << r.err;
    // The same run is made again in this process and written out by the core. With the start
    // given, the generator is passed only because the call asks for one.
    RunState run;
    RandomGenerator unused;
    run.StartNewRun({.GivenStart = StartValues{100, 50, 3, -4}}, unused);
    // The command leaves out --gravitation, so the 5 here has to equal the companion's default,
    // which appears in the CSV's gravity column. The 3 matches --reibung.
    for (int t = 0; t < 400; ++t) run.Tick(StepSettings{5, 3, false}, Quantity::Y);
    EXPECT_EQ(r.out, CsvText(run.Recording, rules.Form)) << rules.Option;
  }
}

// What the companion shows on a terminal of its own: a pseudo-terminal
// whose other side the test only reads, so that nothing is ever echoed onto
// it (script(1), fed an end of input, echoes its end-of-file characters).
std::string ShownOnATerminal(const std::vector<std::string>& args, int& status) {
  std::string program = SPIELFELD_DATEN;
  // execv wants writable char pointers, so the arguments are copied. `argv` points into `program`
  // and `copies`, which must not be changed or go out of scope before the child has called execv.
  std::vector<std::string> copies = args;
  std::vector<char*> argv = {program.data()};
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  int terminal = -1;
  // forkpty makes the new terminal the child's standard input, output and error, and gives the
  // parent the other side in `terminal`.
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child == 0) {
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  std::string shown;
  // Without a child, `status` keeps the caller's value. The caller starts with -1, which does not
  // count as a normal exit, so a failed fork cannot pass for a good run.
  if (child < 0) return shown;
  char buffer[4096];
  // Reads to the end before waiting for the child. Waiting first could hang, because a child that
  // fills the terminal's buffer blocks until someone reads.
  for (;;) {
    const ssize_t n = ::read(terminal, buffer, sizeof buffer);
    if (n > 0) {
      shown.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // EIO: the program has closed the terminal
    }
  }
  ::close(terminal);
  ::waitpid(child, &status, 0);
  return shown;
}

// On a terminal a long run says how far it has come, on one line written
// over and cleared at the end; into a file or pipe it says nothing.
TEST_F(Companion, ALongRunShowsItsProgressOnATerminalOnly) {
  const std::vector<std::string> args = {"--zufall", "--seed",        "3",      "--ticks", "100000",
                                         "-o",       File("run.csv"), "--lang", "en"};
  // Here standard error is no terminal, so the very same arguments must leave it empty.
  const Result piped = Run(args);
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.err, "");

  int status = -1;
  const std::string screen = ShownOnATerminal(args, status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_NE(screen.find("\rspielfeld-daten: tick 1000 of 100000 (1 %)"), std::string::npos) << screen.substr(0, 200);
  EXPECT_NE(screen.find("\rspielfeld-daten: tick 100000 of 100000 (100 %)"), std::string::npos);
  // Counts the progress messages by their percent signs. 101 fits whole percents from 0 to 100,
  // each shown once; a message for every tick would give far more.
  EXPECT_EQ(std::count(screen.begin(), screen.end(), '%'), 101);
  // A line break would move the display down, so that the next message could no longer be written
  // over the last one.
  EXPECT_EQ(screen.find('\n'), std::string::npos);
  // Cleared: the last thing shown is a blank line and the cursor at its start.
  ASSERT_GE(screen.size(), 2u);
  EXPECT_EQ(screen.substr(screen.size() - 2), " \r");
}

// The pixels of a PNG, as $00BBGGRR, read with libpng.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<TColor>& pixels) {
  // libpng's simplified interface needs the structure zeroed and its version set before the first
  // call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Set between the two read calls: it asks libpng to convert whatever the file holds to three
  // 8-bit channels, and PNG_IMAGE_SIZE on the next line depends on it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows without padding, which lets the loop below walk the buffer in
  // steps of three. On failure the caller's width, height and pixels stay as they were.
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  pixels.clear();
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    // Red goes into the lowest byte and blue into the third, so the bytes FF 80 00 become
    // 0x000080FF.
    pixels.push_back(static_cast<TColor>(rgb[i]) | static_cast<TColor>(rgb[i + 1]) << 8 |
                     static_cast<TColor>(rgb[i + 2]) << 16);
  }
  return true;
}

// An ASSERT in here leaves this helper, not the test that called it: the first differing pixel is
// reported and the caller goes on to its next picture. The sizes are compared before the pixels
// because the loop reads `expected` at the file's coordinates.
void ExpectSamePicture(const std::string& path, const Bitmap& expected) {
  int width = 0, height = 0;
  std::vector<TColor> pixels;
  ASSERT_TRUE(ReadPng(path, width, height, pixels)) << path;
  ASSERT_EQ(width, expected.Width());
  ASSERT_EQ(height, expected.Height());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(pixels[static_cast<std::size_t>(y * width + x)], expected.At(x, y))
          << path << " pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_F(Companion, PicturesAreTheCoresBitmapsAfterTheLastTick) {
  // A random zone, the ball's trace over it and a vx(t) diagram with its
  // zero line, past a full sweep.
  const Result r = Run({"--zufall", "--seed", "11", "--reibungsrechteck", "--reibung", "4", "--diagramm", "vx",
                        "--ticks", "300", "--spielfeld-png", File("field.png"), "--diagramm-png", File("diagram.png")});
  ASSERT_EQ(r.status, 0) << r.err;

  RunState run;
  // The same seed as on the command line, and the zone switch set before the run starts, so that
  // the start values and the zone are drawn as the companion draws them.
  RandomGenerator random(11);
  NewRunSettings start;
  start.ZoneSwitch = true;
  run.StartNewRun(start, random);
  // The settings repeat the command's options: --reibung 4, the zone switched on, and 5 for the
  // gravitation it leaves out.
  for (int t = 0; t < 300; ++t) run.Tick(StepSettings{5, 4, true}, Quantity::Vx);
  ExpectSamePicture(File("field.png"), *run.Spielfeld.Bitmap());
  ExpectSamePicture(File("diagram.png"), *run.Diagramm.Bitmap());
}

// The start row of a run's CSV: tick 0, the start values, the zone.
std::vector<std::string> StartRow(const std::string& csv) {
  // Skips the header by starting after the first line break.
  const std::size_t begin = csv.find('\n') + 1;
  std::vector<std::string> cells;
  std::stringstream row(csv.substr(begin, csv.find('\n', begin) - begin));
  // Empty cells between commas are kept, so the column numbers hold even where the start row has
  // blanks: 0,0,100,50,3,-4,5,,,,0,0,433,380 gives 14 cells, with the start values at 2 to 5 and
  // the zone at 10 to 13.
  for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
  return cells;
}

// A given zone replaces the drawn one and nothing else: the start values are
// those of the same seed without a zone, and the zone is the one given, even
// where its top lies beyond its right, or it is one column or one row wide
// (its borders belong to it).
TEST_F(Companion, AGivenZoneLeavesTheSeedsStartValues) {
  for (const char* seed : {"7", "42"}) {
    const Result alone = Run({"--zufall", "--seed", seed, "--ticks", "0"});
    const Result drawnZone = Run({"--zufall", "--seed", seed, "--reibungsrechteck", "--ticks", "0"});
    const std::vector<std::string> a = StartRow(alone.out), d = StartRow(drawnZone.out);
    for (std::size_t column = 2; column <= 5; ++column) {
      EXPECT_EQ(d[column], a[column]) << "seed " << seed << ", column " << column;
    }
    // The drawn zone must differ from the whole field. Otherwise the comparison above would prove
    // nothing, as both runs might have gone without a zone.
    EXPECT_NE(d[10] + "," + d[11] + "," + d[12] + "," + d[13], "0,0,433,380");
    // The first zone has its top, 100, beyond its right, 50, which is allowed because the two lie
    // on different axes. The second is one column wide, the third one row high.
    for (const char* zone : {"0,100,50,200", "5,5,5,9", "3,7,9,7"}) {
      const Result givenZone = Run({"--zufall", "--seed", seed, "--zone", zone, "--ticks", "0"});
      ASSERT_EQ(givenZone.status, 0) << zone << ": " << givenZone.err;
      const std::vector<std::string> g = StartRow(givenZone.out);
      // Checked before cells 10 to 13 are read, as a shorter row would be indexed past its end.
      ASSERT_EQ(g.size(), 14u);
      for (std::size_t column = 2; column <= 5; ++column) {
        EXPECT_EQ(g[column], a[column]) << "seed " << seed << ", column " << column;
      }
      // The CSV has the zone's cells in the order in which --zone takes them, so joining the four
      // gives back the option's text.
      EXPECT_EQ(g[10] + "," + g[11] + "," + g[12] + "," + g[13], zone);
    }
  }
}

// Each quantity by its command-line name: the diagram is the one the run
// plots for that quantity.
TEST_F(Companion, EveryQuantityIsPlottedByItsName) {
  // Goes through the core's own table, so a quantity added there is tested here without a change.
  for (const QuantityNames& q : kQuantities) {
    const std::string option(q.Option);
    const Result r =
        Run({"--start", "100,120,4,-6", "--diagramm", option, "--ticks", "40", "--diagramm-png", File("diagram.png")});
    ASSERT_EQ(r.status, 0) << option << ": " << r.err;
    RunState run;
    RandomGenerator unused;
    NewRunSettings start;
    start.GivenStart = StartValues{100, 120, 4, -6};
    run.StartNewRun(start, unused);
    // Neither gravitation nor friction is on the command line, so the defaults of StepSettings
    // have to be the companion's as well.
    for (int t = 0; t < 40; ++t) run.Tick(StepSettings{}, q.Id);
    ExpectSamePicture(File("diagram.png"), *run.Diagramm.Bitmap());
  }
}

// At each scale every picture is the core's, enlarged; the annotated
// diagram is annotated for the quantity plotted.
TEST_F(Companion, PicturesAtEachScaleAndTheAnnotatedDiagram) {
  RunState run;
  RandomGenerator unused;
  NewRunSettings start;
  start.GivenStart = StartValues{100, 120, 4, -6};
  run.StartNewRun(start, unused);
  for (int t = 0; t < 90; ++t) run.Tick(StepSettings{}, Quantity::Vy);
  // Annotated at the original size and enlarged only in the loop, which expects the labels to grow
  // with the picture. Annotating an enlarged diagram instead would be a different picture.
  const Bitmap annotated =
      Annotate(*run.Diagramm.Bitmap(), Quantity::Vy, run.Spielfeld.Width(), run.Spielfeld.Height()).Picture;

  // The reference run is made once, since the scale changes just the saved pictures. From the
  // second scale on, the command also writes over the files of the scale before.
  for (const int scale : kPictureScales) {
    const Result r =
        Run({"--start", "100,120,4,-6", "--diagramm", "vy", "--ticks", "90", "--png-massstab", std::to_string(scale),
             "--spielfeld-png", File("field.png"), "--diagramm-png", File("diagram.png"), "--diagramm-beschriftet-png",
             File("annotated.png"), "-o", File("run.csv")});
    ASSERT_EQ(r.status, 0) << scale << ": " << r.err;
    ExpectSamePicture(File("field.png"), Enlarged(*run.Spielfeld.Bitmap(), scale));
    ExpectSamePicture(File("diagram.png"), Enlarged(*run.Diagramm.Bitmap(), scale));
    ExpectSamePicture(File("annotated.png"), Enlarged(annotated, scale));
  }
}

TEST_F(Companion, BeforeTheFirstTickTheDiagramIsWhite) {
  const Result r = Run({"--zufall", "--ticks", "0", "--diagramm-png", File("diagram.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  // The start is random and yet does not matter: with no tick made, nothing has been plotted, and
  // the picture is 256 by 340 white pixels.
  ExpectSamePicture(File("diagram.png"), Bitmap(256, 340, 0xFFFFFF));
}

}  // namespace

// A lesson link from a run whose sliders, switch and quantity changed on the
// way: the companion's CSV and pictures are that run's at its tick.
TEST_F(Companion, ALinkGivesTheRunItWasCopiedFrom) {
  Session lesson;
  // Seeded before the form is created, so that what is drawn from then on is the same each time
  // the test runs.
  lesson.Seed(5);
  lesson.FormCreate();
  for (int t = 0; t < 120; ++t) lesson.FlugTimerTimer();
  // The changes come after 120 of the 210 ticks. A link that carried just the final settings would
  // give different rows for the first part, so it has to say when each setting changed.
  lesson.ReportLevel("ReibungTrackBar", 7);
  lesson.ReportSwitch("ReibungsrechteckCheckBox", true);
  lesson.DiagrammRadioGroupClick(static_cast<int>(Quantity::V));
  for (int t = 0; t < 90; ++t) lesson.FlugTimerTimer();
  const std::string link = LinkAddress(kInstalledPageAddress, *LinkOf(lesson));

  // The link stands alone: it brings the start, the settings and the tick, and --ticks or --zufall
  // beside it would be refused.
  const Result r = Run({"--link", link, "-o", File("run.csv"), "--spielfeld-png", File("field.png"), "--diagramm-png",
                        File("diagram.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Read(File("run.csv")), CsvText(lesson.Run.Recording));
  ExpectSamePicture(File("field.png"), *lesson.Run.Spielfeld.Bitmap());
  ExpectSamePicture(File("diagram.png"), *lesson.Run.Diagramm.Bitmap());
}
