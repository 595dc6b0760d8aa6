// The run's CSV: what a spreadsheet and a script read back from it.

#include "output/csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <memory>

#include "run/recording.h"
#include "run/run_state.h"
#include "simulation/random.h"

namespace {

// getline gives no piece for the empty text after a trailing separator, so that one is added by
// hand: "a,b," yields three parts, not two. Without it, rows that end in empty zone cells would
// come up one column short. Empty text yields no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// Comparing bit patterns tells -0.0f from 0.0f, which == takes for equal.
std::uint32_t Bits(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// The whole cell must be a number: strtof has to stop at the terminating zero. An empty cell
// passes this check and reads as 0, so tests for cells that must be empty compare the text itself.
float ReadFloat(const std::string& text) {
  char* end = nullptr;
  const float f = std::strtof(text.c_str(), &end);
  EXPECT_EQ(*end, '\0') << text;
  return f;
}

TEST(CsvFloat, ReadsBackToTheSameBits) {
  // Both signs of zero, fractions without an exact binary form, and the ends of the normal and
  // subnormal ranges. 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already
  // rounded to 16777216; the last case is the largest float below 21.
  const float cases[] = {0.0f,
                         -0.0f,
                         0.1f,
                         0.15f,
                         100.15f,
                         -9.999999f,
                         1.0f / 3.0f,
                         16777217.0f,
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(),
                         -std::numeric_limits<float>::max(),
                         std::nextafter(21.0f, 0.0f)};
  for (const float f : cases) {
    std::string text;
    AppendFloat(text, f);
    EXPECT_EQ(Bits(ReadFloat(text)), Bits(f)) << text;
    // No separator of either form may appear in a number, or it would split its own cell.
    EXPECT_EQ(text.find_first_of(",; "), std::string::npos) << text;
    std::string withComma;
    // The decimal mark must be the only difference: with each comma turned back into a point, the
    // text is the same again.
    AppendFloat(withComma, f, ',');
    for (char& c : withComma) {
      if (c == ',') c = '.';
    }
    EXPECT_EQ(withComma, text);
  }
}

TEST(CsvSeconds, AreTheTickTimesTheTickLengthExactly) {
  // A tick lasts 0.05 s, so tick 21 is 1.05 s. The text must be the exact product without trailing
  // zeros; a float product printed in full could show rounding noise.
  const struct {
    std::uint64_t tick;
    const char* seconds;
  } cases[] = {{0, "0"},     {1, "0.05"}, {2, "0.1"},   {3, "0.15"},
               {19, "0.95"}, {20, "1"},   {21, "1.05"}, {RunRecording::kOneDayOfTicks, "86400"}};
  for (const auto& c : cases) {
    std::string text;
    AppendSeconds(text, c.tick);
    EXPECT_EQ(text, c.seconds) << c.tick;
  }
}

// A run with a random zone and changing settings, recorded as the window
// records it, beside the same run driven without a recording.
struct RecordedFlight : testing::Test {
  // The settings depend on the tick alone, so a test can work out again what a row should hold.
  // Gravity climbs through 0 to 10 every 100 ticks, friction falls from 10 to 0 every 70, and the
  // zone is on for the first 200 of each 300. Tick 250 gives gravity 2, friction 10 - 3 = 7 and
  // the zone off.
  static StepSettings SettingsAt(int tick) {
    StepSettings s;
    s.GravityLevel = static_cast<std::uint8_t>(tick / 100 % 11);
    s.FrictionLevel = static_cast<std::uint8_t>(10 - tick / 70 % 11);
    s.ZoneSwitch = tick % 300 < 200;
    return s;
  }

  // The state after tick t lands in states[t - 1]. The vector is only appended to, so a test that
  // flies again must clear it first. The returned reference points into *recorded and dangles once
  // the next flight replaces that run.
  const RunRecording& Fly(int ticks, std::uint64_t capacity = RunRecording::kOneDayOfTicks) {
    recorded = std::make_unique<RunState>(capacity);
    RunState plain(0);
    NewRunSettings start;
    start.ZoneSwitch = true;
    // Two generators with one seed give both runs the same random start and zone; sharing a single
    // generator would let the runs drift apart.
    RandomGenerator random(7), sameRandom(7);
    recorded->StartNewRun(start, random);
    plain.StartNewRun(start, sameRandom);
    for (int t = 1; t <= ticks; ++t) {
      recorded->Tick(SettingsAt(t), Quantity::Y);
      plain.Tick(SettingsAt(t), Quantity::Y);
      states.push_back(plain.Ball);
    }
    return recorded->Recording;
  }

  std::unique_ptr<RunState> recorded;
  std::vector<TBall> states;
};

TEST_F(RecordedFlight, CsvHoldsEveryTickBitForBit) {
  constexpr int kTicks = 3000;
  const RunRecording& recording = Fly(kTicks);

  const std::vector<std::string> lines = Split(CsvText(recording), '\n');
  ASSERT_EQ(lines.size(), kTicks + 3u);  // header, start row, ticks, and the empty rest after the last newline
  EXPECT_EQ(lines[0],
            "tick,t_s,x_px,y_px,vx_px_per_tick,vy_px_per_tick,v_px_per_tick,gravity,friction,friction_zone,"
            "zone_left,zone_top,zone_right,zone_bottom");
  EXPECT_EQ(lines.back(), "");
  const std::size_t columns = Split(lines[0], ',').size();

  const std::vector<std::string> start = Split(lines[1], ',');
  ASSERT_EQ(start.size(), columns);
  EXPECT_EQ(start[0], "0");
  const RunStart& begin = recording.Begin();
  // The random zone must differ from the whole field, which a run without the zone switch gets;
  // otherwise the next check could pass on default values.
  EXPECT_NE(begin.Zone, (FrictionZone{0, 0, 433, 380}));
  EXPECT_EQ(start[10] + "," + start[11] + "," + start[12] + "," + start[13],
            std::to_string(begin.Zone.Left) + "," + std::to_string(begin.Zone.Top) + "," +
                std::to_string(begin.Zone.Right) + "," + std::to_string(begin.Zone.Bottom));
  // The joined text is empty only if all three cells are: settings belong to a tick, and the start
  // row has none.
  EXPECT_EQ(start[7] + start[8] + start[9], "");

  for (int t = 1; t <= kTicks; ++t) {
    // The header and the start row come first, so tick t is on line t + 1.
    const std::vector<std::string> row = Split(lines[static_cast<std::size_t>(t) + 1], ',');
    ASSERT_EQ(row.size(), columns) << "tick " << t;
    const TBall& b = states[static_cast<std::size_t>(t) - 1];
    const StepSettings s = SettingsAt(t);
    EXPECT_EQ(row[0], std::to_string(t));
    EXPECT_EQ(Bits(ReadFloat(row[2])), Bits(b.X)) << "tick " << t;
    EXPECT_EQ(Bits(ReadFloat(row[3])), Bits(b.Y)) << "tick " << t;
    EXPECT_EQ(Bits(ReadFloat(row[4])), Bits(b.Vx)) << "tick " << t;
    EXPECT_EQ(Bits(ReadFloat(row[5])), Bits(b.Vy)) << "tick " << t;
    // The speed is computed in long double and rounded to float once at the end; squaring and
    // adding in float could differ in the last bit.
    EXPECT_EQ(ReadFloat(row[6]), static_cast<float>(std::sqrt(static_cast<long double>(b.Vx) * b.Vx +
                                                              static_cast<long double>(b.Vy) * b.Vy)));
    EXPECT_EQ(
        row[7] + "," + row[8] + "," + row[9],
        std::to_string(s.GravityLevel) + "," + std::to_string(s.FrictionLevel) + "," + (s.ZoneSwitch ? "1" : "0"));
    // The zone stands in the start row only, and tick rows leave its four cells empty.
    EXPECT_EQ(row[10] + row[11] + row[12] + row[13], "");
  }
}

TEST(CsvStartRow, GivenStartWithoutZone) {
  RunState run;
  RandomGenerator random(1);
  run.StartNewRun({.GivenStart = StartValues{100, 50, 3, -4}}, random);
  // The speed 5 follows from 3 and -4. Three empty cells stand for the settings, and the zone is
  // the whole field because none was asked for.
  EXPECT_EQ(CsvText(run.Recording), CsvHeader() + "\n0,0,100,50,3,-4,5,,,,0,0,433,380\n");
}

// The spreadsheet form is the plain form with another separator and decimal
// mark, the numbers with a decimal comma quoted, behind a byte order mark:
// cell for cell the same numbers.
TEST_F(RecordedFlight, TheSpreadsheetFormHoldsTheSameCells) {
  const RunRecording& recording = Fly(400);
  const std::string plain = CsvText(recording, CsvForm::Plain);
  const std::string spreadsheet = CsvText(recording, CsvForm::Spreadsheet);
  // rfind with position 0 can match only at the very start, so this is a prefix test. The last hex
  // escape ends before "tick" because t is no hex digit.
  ASSERT_EQ(spreadsheet.rfind("\xEF\xBB\xBFtick;t_s;x_px;", 0), 0u);
  EXPECT_EQ(plain.rfind("tick,t_s,x_px,", 0), 0u);
  EXPECT_EQ(spreadsheet.substr(3, spreadsheet.find('\n') - 3), CsvHeader(CsvForm::Spreadsheet));

  const std::vector<std::string> plainLines = Split(plain, '\n');
  const std::vector<std::string> spreadsheetLines = Split(spreadsheet.substr(3), '\n');
  ASSERT_EQ(spreadsheetLines.size(), plainLines.size());
  // Guards against an empty success: if no cell had a decimal mark, the quoting rule below would
  // go untested.
  bool sawFraction = false;
  for (std::size_t i = 0; i < plainLines.size(); ++i) {
    const std::vector<std::string> p = Split(plainLines[i], ','), s = Split(spreadsheetLines[i], ';');
    ASSERT_EQ(s.size(), p.size()) << "line " << i;
    for (std::size_t cell = 0; cell < p.size(); ++cell) {
      std::string expected = p[cell];
      for (char& c : expected) {
        if (c == '.') c = ',';
      }
      // Only a cell whose mark changed is quoted: 0.05 becomes "0,05" with its quotes, while 100
      // stays bare.
      if (expected != p[cell]) {
        expected = '"' + expected + '"';
        sawFraction = true;
      }
      EXPECT_EQ(s[cell], expected) << "line " << i << ", cell " << cell;
    }
  }
  EXPECT_TRUE(sawFraction);
}

TEST(CsvForms, AreNamedForTheCommandLineAndChosenByTheDecimalMark) {
  EXPECT_EQ(CsvFormNamed("plain"), CsvForm::Plain);
  EXPECT_EQ(CsvFormNamed("spreadsheet"), CsvForm::Spreadsheet);
  EXPECT_EQ(CsvFormNamed("Spreadsheet"), std::nullopt);
  EXPECT_EQ(CsvFormNamed(""), std::nullopt);
  EXPECT_EQ(CsvFormForDecimalMark(U','), CsvForm::Spreadsheet);
  EXPECT_EQ(CsvFormForDecimalMark(U'.'), CsvForm::Plain);
  // Arabic and Persian write their own decimal separators: the plain form.
  EXPECT_EQ(CsvFormForDecimalMark(U'\u066B'), CsvForm::Plain);
}

// The bound keeps the newest ticks and the start; the first tick's row
// after the start row says where they begin, and no line is anything but a
// row.
TEST_F(RecordedFlight, BeyondTheBoundTheOldestTicksGo) {
  // Fewer ticks than the bound, exactly as many, one more, and several times as many. In the last
  // case 12345 ticks pass a bound of 5000, so ticks 7346 to 12345 remain.
  const struct {
    int capacity;
    int ticks;
  } cases[] = {
      {5, 4},
      {5, 5},
      {5, 6},
      {5, 12},
      // Storage blocks of 4096 ticks, the last one partly used, wrapped twice.
      {5000, 12345},
  };
  for (const auto& c : cases) {
    // Fly appends, so states left from the case before would shift the index of every tick.
    states.clear();
    const RunRecording& recording = Fly(c.ticks, static_cast<std::uint64_t>(c.capacity));
    const std::vector<std::string> lines = Split(CsvText(recording), '\n');
    const int kept = std::min(c.ticks, c.capacity);
    const std::size_t first = 2;
    ASSERT_EQ(lines.size(), first + static_cast<std::size_t>(kept) + 1) << c.ticks;
    EXPECT_EQ(lines[1].substr(0, 4), "0,0,") << c.ticks;
    // Stops before the last element, the empty rest after the final newline.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      EXPECT_EQ(Split(lines[i], ',').size(), 14u) << c.ticks << ": " << lines[i];
    }
    // With 12 ticks and a bound of 5, the first kept tick is 12 - 5 + 1 = 8.
    const int firstKept = c.ticks - kept + 1;
    EXPECT_EQ(recording.FirstKeptTick(), static_cast<std::uint64_t>(firstKept));
    for (int t = firstKept; t <= c.ticks; ++t) {
      const std::vector<std::string> row = Split(lines[first + static_cast<std::size_t>(t - firstKept)], ',');
      ASSERT_EQ(row[0], std::to_string(t)) << c.ticks;
      ASSERT_EQ(Bits(ReadFloat(row[3])), Bits(states[static_cast<std::size_t>(t) - 1].Y)) << c.ticks;
    }
  }
}

TEST_F(RecordedFlight, ANewRunForgetsTheOldOne) {
  // Twelve ticks against a bound of 5 make the old run drop some, so the checks below show that
  // the new run resets this too. The reference stays valid because NeuStart works on the same
  // RunState.
  const RunRecording& recording = Fly(12, 5);
  RandomGenerator random(3);
  recorded->NeuStart(NewRunSettings{}, random);
  recorded->Tick(StepSettings{}, Quantity::Y);
  EXPECT_EQ(recording.TickCount(), 1u);
  EXPECT_FALSE(recording.Dropped());
  EXPECT_EQ(recording.Begin().Zone, (FrictionZone{0, 0, 433, 380}));
  EXPECT_EQ(Split(CsvText(recording), '\n').size(), 4u);
}

TEST(CsvWrite, StopsAtTheFirstFailedWrite) {
  RunState run;
  RandomGenerator random(2);
  run.StartNewRun(NewRunSettings{}, random);
  // Long enough that the text goes out in more than one write; the count of 2 below depends on it.
  for (int t = 0; t < 5000; ++t) run.Tick(StepSettings{}, Quantity::Y);
  int calls = 0;
  // The first write succeeds and the second fails. A third call would mean that writing went on
  // after the failure.
  EXPECT_FALSE(WriteCsv(run.Recording, [&calls](std::string_view) { return ++calls > 1 ? false : true; }));
  EXPECT_EQ(calls, 2);
}

}  // namespace
