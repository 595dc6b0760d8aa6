// Lesson links: a run's situation written as a page address and read back,
// the run computed again from it equal to the original bit for bit, and the
// addresses that are no link refused whole.

#include "session/lesson_link.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "canvas/bitmap.h"
#include "output/csv.h"
#include "session/session.h"
#include "session/tick_limit.h"

namespace {

// A picture without a bitmap yet shows white.
bool SamePixels(const Picture& pa, const Picture& pb) {
  const Bitmap white(pa.Width(), pa.Height(), clWhite);
  const Bitmap* a = pa.HasBitmap() ? pa.Bitmap() : &white;
  const Bitmap* b = pb.HasBitmap() ? pb.Bitmap() : &white;
  // The sizes are compared first, so memcmp runs only when both buffers hold the same number of
  // pixels.
  return a->Width() == b->Width() && a->Height() == b->Height() &&
         std::memcmp(a->Data(), b->Data(), sizeof(TColor) * static_cast<std::size_t>(a->Width()) * a->Height()) == 0;
}

// Calls the timer's handler directly, so no real time passes and the pace's pause does not hold
// the ticks back: the round trip relies on this when it goes on with a paused session.
void Tick(Session& s, int count) {
  for (int i = 0; i < count; ++i) s.FlugTimerTimer();
}

// Lesson acts on a session that is already seeded and created. InQuery is searched for in the
// written address, which proves that the lesson reached the situation its name promises.
struct RunCase {
  std::string_view Name;
  // What the teacher did after the program started with seed 11.
  std::function<void(Session&)> Lesson;
  // A piece of the link that shows the case is the one meant.
  std::string_view InQuery;
};

// The first tick fills column 0, so 40 ticks end at spalte=39. A sweep has 257 columns: 544 ticks
// are two sweeps and 30 more, which end at column 29. Where the diagram is about to restart,
// spalte is neu instead of a number.
const RunCase kRuns[] = {
    {"NothingRunYet", [](Session&) {}, "spalte=neu&tick=0"},
    {"DrawnStartFewTicks", [](Session& s) { Tick(s, 40); }, "spalte=39&tick=40"},
    {"GivenStartAndZoneSwitch",
     [](Session& s) {
       // The controls are reported before the start click, because the new run takes its start
       // values and zone from the settings it finds then.
       s.ReportSwitch("VorgabeCheckBox", true);
       s.ReportText("XposSpinEdit", u"100");
       s.ReportText("VxSpinEdit", u"-9");
       s.ReportSwitch("ReibungsrechteckCheckBox", true);
       s.ReportLevel("ReibungTrackBar", 6);
       s.StartButtonClick();
       Tick(s, 700);
     },
     "vorgabe=1"},
    {"DiagramWrappedTwice", [](Session& s) { Tick(s, 2 * 257 + 30); }, "spalte=29&tick=544"},
    {"SlidersMovedMidRun",
     [](Session& s) {
       // Each change of a control closes a span of the history, written as ticks, gravity,
       // friction and zone switch. The 90, 60 and 75 ticks give three spans that add up to the 225
       // ticks of the run.
       Tick(s, 90);
       s.ReportLevel("GravitationTrackBar", 9);
       Tick(s, 60);
       s.ReportSwitch("ReibungsrechteckCheckBox", true);
       s.ReportLevel("ReibungTrackBar", 10);
       Tick(s, 75);
     },
     "verlauf=90.5.0.0,60.9.0.0,75.9.10.1"},
    {"SliderMovedAfterTheLastTick",
     [](Session& s) {
       // No tick has run with gravity 0, so the link needs both: the controls as they stand now
       // and a history saying that all 50 ticks ran with gravity 5.
       Tick(s, 50);
       s.ReportLevel("GravitationTrackBar", 0);
     },
     "gravitation=0&reibung=0&reibungsrechteck=0&vorgabe=0&diagramm=y&spalte=49&tick=50&verlauf=50.5.0.0"},
    {"QuantityChangedMidRun",
     [](Session& s) {
       Tick(s, 100);
       // Index 3 selects vy. The change restarts the diagram, so the 20 ticks after it end at
       // column 19 although the run has 120.
       s.DiagrammRadioGroupClick(3);
       Tick(s, 20);
     },
     "diagramm=vy&spalte=19&tick=120"},
    {"QuantityChangedWhilePaused",
     [](Session& s) {
       Tick(s, 100);
       // Without a tick after the change the old curve is still on the picture, so the link names
       // the selected quantity in diagramm and the shown one in kurve.
       s.DiagrammRadioGroupClick(2);
     },
     "diagramm=vx&kurve=y&spalte=neu&tick=100"},
    {"NeuStartWithZoneThenSingleSteps",
     [](Session& s) {
       // These ticks belong to a run that the start click replaces; the link must describe only
       // the new one.
       Tick(s, 30);
       s.ReportSwitch("ReibungsrechteckCheckBox", true);
       s.StartButtonClick();
       s.ApplyPace(PaceCommand::SingleStep);
       s.ApplyPace(PaceCommand::SingleStep);
     },
     "zone="},
};

class LessonLinkRoundTrip : public testing::TestWithParam<RunCase> {};

TEST_P(LessonLinkRoundTrip, GivesTheSameRunBitForBit) {
  Session original;
  // The seed has to be set before FormCreate, which draws the first run's start values.
  original.Seed(11);
  original.FormCreate();
  GetParam().Lesson(original);

  const std::optional<LessonLink> link = LinkOf(original);
  ASSERT_TRUE(link);
  const std::string address = LinkAddress("https://schule.example/spielfeld.html", *link);
  // On failure the whole address is printed, since the missing piece alone would not show what was
  // written instead.
  EXPECT_NE(address.find(GetParam().InQuery), std::string::npos) << address;
  EXPECT_TRUE(AsksForLink(address));
  const ParsedLink parsed = ParseLink(address, Language::German);
  ASSERT_TRUE(parsed.Link) << parsed.Refusal;
  EXPECT_EQ(*parsed.Link, *link);

  // On another device, whose program started from another seed.
  Session opened;
  // A different seed makes sure that the start values and the zone come from the link and not from
  // the random generator.
  opened.Seed(99);
  opened.FormCreate();
  // These ticks leave pictures, a recording and a diagram column behind, all of which OpenLink has
  // to replace.
  Tick(opened, 13);
  std::uint64_t lastReported = 0;
  OpenLink(opened, *parsed.Link, [&lastReported](std::uint64_t n) { lastReported = n; });

  // The last progress report must be the full tick count. For a link with no ticks the initial 0
  // already fits, whether or not a report came.
  EXPECT_EQ(lastReported, link->Ticks);
  EXPECT_TRUE(opened.Pace.Paused());
  EXPECT_TRUE(SamePixels(opened.Run.Spielfeld, original.Run.Spielfeld));
  EXPECT_TRUE(SamePixels(opened.Run.Diagramm, original.Run.Diagramm));
  EXPECT_EQ(CsvText(opened.Run.Recording), CsvText(original.Run.Recording));
  EXPECT_EQ(opened.Run.DiagrammX, original.Run.DiagrammX);
  EXPECT_EQ(opened.Run.DiagramShows, original.Run.DiagramShows);
  EXPECT_EQ(opened.Step(), original.Step());
  EXPECT_EQ(opened.Plotted(), original.Plotted());
  EXPECT_EQ(opened.Settings.GivenStart, original.Settings.GivenStart);
  // The situation goes on as it would have: the next ticks agree too.
  Tick(opened, 300);
  // 300 ticks are more than one sweep of 257, so the comparison also passes a clearing of the
  // diagram.
  Tick(original, 300);
  EXPECT_TRUE(SamePixels(opened.Run.Spielfeld, original.Run.Spielfeld));
  EXPECT_TRUE(SamePixels(opened.Run.Diagramm, original.Run.Diagramm));
  EXPECT_EQ(LinkOf(opened), LinkOf(original));
}

INSTANTIATE_TEST_SUITE_P(Runs, LessonLinkRoundTrip, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.Name); });

// A run longer than its recording has lost the settings of its first ticks.
TEST(LessonLinkOf, NoneOnceTheRecordingDroppedTicks) {
  // This session records at most 100 ticks. The hundredth still fits; the next one pushes out the
  // oldest, and from then on LinkOf gives nothing.
  Session session(100);
  session.FormCreate();
  Tick(session, 100);
  EXPECT_TRUE(LinkOf(session));
  Tick(session, 1);
  EXPECT_FALSE(LinkOf(session));
}

// Start, zone and gravity sit on the limits of their ranges, and column 5 is the highest that 6
// ticks allow.
constexpr std::string_view kGood =
    "start=20,359,-10,10&zone=0,0,432,379&gravitation=10&reibung=0&reibungsrechteck=1&vorgabe=0&diagramm=v"
    "&spalte=5&tick=6";

// The page's own keys lang and seed may stand before or after the link's keys without disturbing
// it.
TEST(LessonLinkParse, ReadsEveryKey) {
  const ParsedLink parsed =
      ParseLink(std::string("spielfeld.html?lang=en&") + std::string(kGood) + "&seed=4", Language::German);
  ASSERT_TRUE(parsed.Link) << parsed.Refusal;
  const LessonLink& link = *parsed.Link;
  EXPECT_EQ(link.Start, (StartValues{20, 359, -10, 10}));
  EXPECT_EQ(link.Zone, (FrictionZone{0, 0, 432, 379}));
  EXPECT_EQ(link.Controls, (StepSettings{10, 0, true}));
  EXPECT_EQ(link.Selected, Quantity::V);
  // Without kurve the shown quantity is the selected one.
  EXPECT_EQ(link.Shown, Quantity::V);
  EXPECT_EQ(link.Column, 5u);
  EXPECT_EQ(link.Ticks, 6u);
  EXPECT_TRUE(link.History.empty());
}

// Query is used in two ways: kRefused adds it to a good link, while the later table puts it in
// place of values the link already has.
struct Refused {
  std::string_view Name;
  std::string_view Query;
  std::string_view Says;  // part of the refusal
};

// A case's text goes between these two, so the link is complete and correct except for what the
// case adds.
const std::string kBase = "start=100,100,0,0&gravitation=5&reibung=0&reibungsrechteck=0&vorgabe=0&diagramm=y";
const std::string kEnd = "&spalte=9&tick=10";

// A repeated key is refused even with the same value. In HistoryShort the spans 4 and 5 make 9
// ticks, which contradicts tick=10 in kEnd.
const Refused kRefused[] = {
    {"UnknownKey", "&farbe=rot", "unbekannter Schlüssel 'farbe'"},
    {"RepeatedKey", "&gravitation=5", "'gravitation' steht mehr als einmal"},
    {"RepeatedPageKey", "&lang=de&lang=en", "'lang' steht mehr"},
    {"UnknownLanguage", "&lang=fr", "lang: 'fr' ist keins von de, en"},
    {"SeedNotWhole", "&seed=-3", "seed: '-3' ist keine ganze Zahl von 0 bis 18446744073709551615"},
    {"EmptyKey", "&=1", "unbekannter Schlüssel ''"},
    {"TrailingAmpersand", "&", "unbekannter Schlüssel ''"},
    {"ZoneOutsideTheField", "&zone=0,0,433,10", "zone: '433' ist keine ganze Zahl von 0 bis 432"},
    {"ZoneReversed", "&zone=50,0,10,10", "L <= R"},
    {"ZoneThreeNumbers", "&zone=1,2,3", "nicht vier Zahlen"},
    {"HistoryShort", "&verlauf=4.5.0.0,5.5.0.0", "verlauf: 9 Ticks, aber tick=10"},
    {"HistoryZeroSpan", "&verlauf=0.5.0.0,10.5.0.0", "verlauf: '0'"},
    {"HistoryEmptySpan", "&verlauf=10.5.0.0,", "verlauf: '' sind nicht vier Zahlen N.G.F.Z"},
    {"HistoryLevelTooHigh", "&verlauf=10.11.0.0", "verlauf: '11'"},
    {"HistoryHuge", "&verlauf=1000000000.5.0.0,1000000000.5.0.0", "2000000000 Ticks"},
    {"UnknownQuantity", "&kurve=a", "kurve: 'a' ist keins von x, y, vx, vy, v"},
};

// Refusing whole means that no Link comes back at all, only a message. It is checked for the
// common German opening and for the part that names the cause.
TEST(LessonLinkParse, RefusesAWrongLinkWhole) {
  for (const Refused& c : kRefused) {
    SCOPED_TRACE(c.Name);
    const ParsedLink parsed = ParseLink("?" + kBase + std::string(c.Query) + kEnd, Language::German);
    EXPECT_FALSE(parsed.Link);
    EXPECT_NE(parsed.Refusal.find("Der Link gilt nicht: "), std::string::npos) << parsed.Refusal;
    EXPECT_NE(parsed.Refusal.find(c.Says), std::string::npos) << parsed.Refusal;
  }
}

// `query` with each "key=value" of `assignments` (joined by "&") in place of
// the key's own.
std::string Replaced(std::string query, std::string_view assignments) {
  for (;;) {
    const std::string_view assignment = assignments.substr(0, assignments.find('&'));
    const std::string key(assignment.substr(0, assignment.find('=')));
    // The "=" keeps reibung from matching reibungsrechteck. The key must occur in the query;
    // otherwise at is npos and replace throws std::out_of_range.
    const auto at = query.find(key + "=");
    const auto end = query.find('&', at);
    // The last key has no "&" after it, so its replacement runs to the end of the query. An
    // assignment without "=", such as gravitation, replaces the whole pair and leaves a key with
    // no value.
    query.replace(at, end == std::string::npos ? std::string::npos : end - at, assignment);
    // When the current assignment is all that remains, it was the last one. Otherwise it is cut
    // off together with its "&": spalte=300&tick=400 takes two rounds.
    if (assignment.size() == assignments.size()) return query;
    assignments.remove_prefix(assignment.size() + 1);
  }
}

// Each value on its own, wrong in an otherwise good link.
TEST(LessonLinkParse, RefusesEveryValueThatIsNotWhole) {
  // The highest column is the smaller of tick - 1 and 256: with tick=10 it is 9, with tick=400 it
  // is 256.
  const Refused cases[] = {
      {"StartBelowTheDrawnMinimum", "start=19,100,0,0", "start: '19' ist keine ganze Zahl von 20 bis 412"},
      {"VelocityBeyondTen", "start=100,100,11,0", "'11'"},
      {"PlusSign", "start=+100,100,0,0", "'+100'"},
      {"FrictionBeyondTen", "reibung=11", "reibung: '11' ist keine ganze Zahl von 0 bis 10"},
      {"JunkAfterANumber", "tick=10x", "tick: '10x'"},
      {"Escaped", "tick=10%20", "'10%20'"},
      {"NegativeTick", "tick=-1", "'-1'"},
      {"HugeTick", "tick=1000000001", "von 0 bis 1000000000"},
      {"TickBeyondSixtyFourBits", "tick=99999999999999999999999", "von 0 bis 1000000000"},
      {"SwitchTwo", "vorgabe=2", "'2' ist keine ganze Zahl von 0 bis 1"},
      {"NoValue", "gravitation", "gravitation: ''"},
      {"ColumnNotBeforeTheLastTick", "spalte=10", "spalte: '10' ist keine ganze Zahl von 0 bis 9"},
      {"ColumnBeyondTheDiagram", "spalte=300&tick=400", "von 0 bis 256"},
      {"QuantityCaption", "diagramm=y(t)", "'y(t)' ist keins von"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string query = Replaced("?" + kBase + kEnd, c.Query);
    const ParsedLink parsed = ParseLink(query, Language::German);
    EXPECT_FALSE(parsed.Link) << query;
    EXPECT_NE(parsed.Refusal.find(c.Says), std::string::npos) << parsed.Refusal;
  }
}

// Before the first tick no column has been drawn, so neu is the only value spalte may have.
TEST(LessonLinkParse, ColumnWithNoTickRunIsARestartDue) {
  const ParsedLink parsed = ParseLink("?" + kBase + "&spalte=0&tick=0", Language::English);
  EXPECT_FALSE(parsed.Link);
  // The whole message is compared, which also pins the English opening.
  EXPECT_EQ(parsed.Refusal, "The link is not valid: spalte: '0' is none of neu");
}

TEST(LessonLinkParse, EveryRequiredKeyIsMissed) {
  const std::string good = "?" + kBase + kEnd;
  for (const std::string_view key :
       {"start", "gravitation", "reibung", "reibungsrechteck", "vorgabe", "diagramm", "spalte", "tick"}) {
    SCOPED_TRACE(key);
    std::string query = good;
    const auto at = query.find(std::string(key) + "=");
    const auto end = query.find('&', at);
    if (end == std::string::npos) {
      // Only tick, the last key, gets here. Erasing from the "&" before it avoids a trailing "&",
      // which would be refused as an unknown empty key.
      query.erase(at - 1);  // with the "&" before it
    } else {
      // The "&" after the value goes too, so the remaining pairs stay joined by single ones and
      // the missing key is the only fault.
      query.erase(at, end - at + 1);
    }
    const ParsedLink parsed = ParseLink(query, Language::German);
    EXPECT_FALSE(parsed.Link) << query;
    EXPECT_NE(parsed.Refusal.find(std::string("'") + std::string(key) + "' fehlt"), std::string::npos)
        << parsed.Refusal;
  }
}

// The keys seed and lang belong to the page and do not make a link. Any other key does, even one
// that is unknown or has no value, so such an address goes to ParseLink and gets a refusal.
TEST(LessonLinkAsks, OnlyAQueryWithMoreThanThePagesKeys) {
  EXPECT_FALSE(AsksForLink("spielfeld.html"));
  EXPECT_FALSE(AsksForLink("spielfeld.html?"));
  EXPECT_FALSE(AsksForLink("?seed=5&lang=en"));
  EXPECT_TRUE(AsksForLink("?seed=5&tick=3"));
  EXPECT_TRUE(AsksForLink("?x"));
}

}  // namespace
