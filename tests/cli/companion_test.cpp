// spielfeld-daten as a user runs it: its answers to bad arguments, its files,
// and its pictures read back with libpng.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/bitmap.h"
#include "diagram/quantity.h"
#include "output/csv.h"
#include "run/run_state.h"
#include "simulation/random.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quoted(const std::string& arg) {
  std::string q = "'";
  for (const char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

class Companion : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("companion_test." + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "files");
  }
  void TearDown() override { fs::remove_all(folder_); }

  Result Run(const std::vector<std::string>& args) {
    // Appended piece by piece: GCC 12 at -O3 falsely reports -Wrestrict for
    // "literal" + a temporary string.
    std::string command = Quoted(SPIELFELD_DATEN);
    for (const auto& a : args) {
      command += ' ';
      command += Quoted(a);
    }
    command += " >";
    command += Quoted((folder_ / "stdout").string());
    command += " 2>";
    command += Quoted((folder_ / "stderr").string());
    const int raw = std::system(command.c_str());
    Result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Read(folder_ / "stdout");
    r.err = Read(folder_ / "stderr");
    return r;
  }

  std::string File(const char* name) const { return (folder_ / "files" / name).string(); }

  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_ / "files")) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path folder_;
};

TEST_F(Companion, EveryBadArgumentGetsOneLineAndStatus2AndNoFile) {
  fs::create_directories(folder_ / "files" / "a folder");
  const std::vector<std::string> good = {"--zufall", "--seed", "1", "--ticks", "50"};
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
      {{"-o", ""}, false},
      {{"--start", "19,100,0,0", "--ticks", "5"}, true},
      {{"--start", "100,360,0,0", "--ticks", "5"}, true},
      {{"--start", "100,100,11,0", "--ticks", "5"}, true},
      {{"--start", "100,100,0", "--ticks", "5"}, true},
      {{"--start", "100,,0,0", "--ticks", "5"}, true},
      {{"--zufall"}, true},
      {{"--ticks", "5"}, true},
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
    ASSERT_FALSE(r.err.empty()) << shown;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << "\n" << r.err;
    EXPECT_EQ(r.err.rfind("spielfeld-daten: ", 0), 0u) << r.err;
    EXPECT_EQ(Listing(), std::vector<std::string>{"a folder"}) << shown;
  }
}

TEST_F(Companion, AnUnwritableFileFailsTheWholeCommandAndLeavesOldFilesAlone) {
  fs::create_directories(folder_ / "files" / "a folder");
  { std::ofstream(File("old.csv")) << "old"; }
  const std::string unwritable[] = {File("a folder"), File("missing/run.csv"), "/proc/spielfeld.png"};
  for (const auto& bad : unwritable) {
    for (const char* option : {"-o", "--diagramm-png"}) {
      std::vector<std::string> args = {"--zufall", "--seed", "1", "--ticks", "20", option, bad};
      if (std::string(option) != "-o") args.insert(args.end(), {"-o", File("old.csv")});
      const Result r = Run(args);
      EXPECT_EQ(r.status, 2) << option << " " << bad;
      EXPECT_NE(r.err.find(bad), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
      EXPECT_EQ(Read(File("old.csv")), "old") << option << " " << bad;
      EXPECT_EQ(Listing().size(), 2u) << option << " " << bad;
    }
  }
}

TEST_F(Companion, HelpAndVersion) {
  const Result help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--start", "--zufall", "--seed", "--zone", "--ticks", "--gravitation", "--reibung", "-o",
                             "--spielfeld-png", "--diagramm-png"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  const Result version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("spielfeld-daten ", 0), 0u);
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
  EXPECT_EQ(toStdout.out.rfind(CsvHeader() + "\n0,0,100,50,3,-4,5,,,,0,0,433,380\n", 0), 0u);
  EXPECT_EQ(std::count(toStdout.out.begin(), toStdout.out.end(), '\n'), 402);
}

// The pixels of a PNG, as $00BBGGRR, read with libpng.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<TColor>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  pixels.clear();
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    pixels.push_back(static_cast<TColor>(rgb[i]) | static_cast<TColor>(rgb[i + 1]) << 8 |
                     static_cast<TColor>(rgb[i + 2]) << 16);
  }
  return true;
}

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
  RandomGenerator random(11);
  NewRunSettings start;
  start.ZoneSwitch = true;
  run.StartNewRun(start, random);
  for (int t = 0; t < 300; ++t) run.Tick(StepSettings{5, 4, true}, Quantity::Vx);
  ExpectSamePicture(File("field.png"), *run.Spielfeld.Bitmap());
  ExpectSamePicture(File("diagram.png"), *run.Diagramm.Bitmap());
}

// The start row of a run's CSV: tick 0, the start values, the zone.
std::vector<std::string> StartRow(const std::string& csv) {
  const std::size_t begin = csv.find('\n') + 1;
  std::vector<std::string> cells;
  std::stringstream row(csv.substr(begin, csv.find('\n', begin) - begin));
  for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
  return cells;
}

// A given zone replaces the drawn one and nothing else: the start values are
// those of the same seed without a zone, and the zone is the one given, even
// where its top lies beyond its right.
TEST_F(Companion, AGivenZoneLeavesTheSeedsStartValues) {
  for (const char* seed : {"7", "42"}) {
    const Result alone = Run({"--zufall", "--seed", seed, "--ticks", "0"});
    const Result drawnZone = Run({"--zufall", "--seed", seed, "--reibungsrechteck", "--ticks", "0"});
    const Result givenZone = Run({"--zufall", "--seed", seed, "--zone", "0,100,50,200", "--ticks", "0"});
    ASSERT_EQ(givenZone.status, 0) << givenZone.err;
    const std::vector<std::string> a = StartRow(alone.out), d = StartRow(drawnZone.out), g = StartRow(givenZone.out);
    ASSERT_EQ(g.size(), 14u);
    for (std::size_t column = 2; column <= 5; ++column) {
      EXPECT_EQ(g[column], a[column]) << "seed " << seed << ", column " << column;
      EXPECT_EQ(d[column], a[column]) << "seed " << seed << ", column " << column;
    }
    EXPECT_EQ(g[10] + "," + g[11] + "," + g[12] + "," + g[13], "0,100,50,200");
    EXPECT_NE(d[10] + "," + d[11] + "," + d[12] + "," + d[13], "0,0,433,380");
  }
}

// Each quantity by its command-line name: the diagram is the one the run
// plots for that quantity.
TEST_F(Companion, EveryQuantityIsPlottedByItsName) {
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
    for (int t = 0; t < 40; ++t) run.Tick(StepSettings{}, q.Id);
    ExpectSamePicture(File("diagram.png"), *run.Diagramm.Bitmap());
  }
}

TEST_F(Companion, BeforeTheFirstTickTheDiagramIsWhite) {
  const Result r = Run({"--zufall", "--ticks", "0", "--diagramm-png", File("diagram.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectSamePicture(File("diagram.png"), Bitmap(256, 340, 0xFFFFFF));
}

}  // namespace
