// The session: the handlers read the controls as last reported and drive
// the run as a front end driving the run itself would; what it refuses; the
// menu's picture and the pace's tick.

#include "session/session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "canvas/bitmap.h"
#include "run/run_pace.h"
#include "run/run_state.h"
#include "simulation/random.h"
#include "tests/run/run_fixture.h"

namespace {

using run_test::ScriptedRandom;

// Drives a Session through its handlers and reports and checks what comes of it. The main test
// runs a RunState beside it with the same seed and settings, and the two helpers compare their
// pictures and recordings. Controls and seed are set before FormCreate starts the run, and
// FlugTimerTimer then advances it tick by tick. The other tests cover the reading of start texts,
// refused reports, a given zone, the menu's picture and the timer's pace.
bool SamePixels(const Bitmap* a, const Bitmap* b) {
  // Two missing bitmaps count as equal, one missing does not; the lines below may then dereference
  // both.
  if (a == nullptr || b == nullptr) return a == b;
  // The sizes come first because the byte count for memcmp is taken from a alone and would not fit
  // a smaller b.
  return a->Width() == b->Width() && a->Height() == b->Height() &&
         std::memcmp(a->Data(), b->Data(), sizeof(TColor) * static_cast<std::size_t>(a->Width()) * a->Height()) == 0;
}

void ExpectSameRun(RunState& session, RunState& direct) {
  EXPECT_TRUE(SamePixels(session.Spielfeld.Bitmap(), direct.Spielfeld.Bitmap()));
  EXPECT_TRUE(SamePixels(session.Diagramm.Bitmap(), direct.Diagramm.Bitmap()));
  // With unequal counts the samples below would belong to different ticks, so the helper returns
  // here. The calling test still goes on.
  ASSERT_EQ(session.Recording.TickCount(), direct.Recording.TickCount());
  // At takes the tick count itself for the newest sample, not the count less one.
  EXPECT_EQ(std::memcmp(&session.Recording.At(session.Recording.TickCount()),
                        &direct.Recording.At(direct.Recording.TickCount()), sizeof(TickSample)),
            0);
  EXPECT_EQ(session.DiagrammX, direct.DiagrammX);
}

// Reported as a front end reports its controls: the texts as typed.
TEST(SessionHandlers, DriveTheRunAsTheControlsSay) {
  Session session;
  // Must match the seed of the direct run's generator below, as both runs draw their own numbers.
  session.Seed(7);
  ASSERT_TRUE(session.ReportLevel("GravitationTrackBar", 3));
  ASSERT_TRUE(session.ReportLevel("ReibungTrackBar", 2));
  ASSERT_TRUE(session.ReportSwitch("ReibungsrechteckCheckBox", true));
  ASSERT_TRUE(session.ReportSwitch("VorgabeCheckBox", true));
  for (const auto& [edit, text] :
       {std::pair{"XposSpinEdit", u" +120 "}, {"YposSpinEdit", u"80"}, {"VxSpinEdit", u"-7"}, {"VySpinEdit", u"4"}}) {
    ASSERT_TRUE(session.ReportText(edit, text));
  }
  // Entry 4 has to agree with Quantity::V in the direct run's ticks, as entry 1 does with
  // Quantity::Y further down.
  session.DiagrammRadioGroupClick(4);

  RunState direct;
  RandomGenerator random(7);
  NewRunSettings settings;
  settings.GivenStart = StartValues{120, 80, -7, 4};
  settings.ZoneSwitch = true;
  // Gravity 3, friction 2 and the zone switch, the same values as reported to the session above.
  const StepSettings step{3, 2, true};

  session.FormCreate();
  direct.StartNewRun(settings, random);
  for (int t = 0; t < 150; ++t) {
    session.FlugTimerTimer();
    direct.Tick(step, Quantity::V);
  }
  ExpectSameRun(session.Run, direct);

  // NeuStart with the start values drawn, and another quantity.
  ASSERT_TRUE(session.ReportSwitch("VorgabeCheckBox", false));
  session.DiagrammRadioGroupClick(1);
  session.StartButtonClick();
  settings.GivenStart.reset();
  // The generator carries on from the first run, so a differing number of draws there would show
  // up here as well.
  direct.NeuStart(settings, random);
  // Stands for the session's change of quantity. The session is told before its restart and the
  // direct run after, yet both must end up alike.
  direct.RequestDiagramRestart(settings.WindowWidth);
  for (int t = 0; t < 150; ++t) {
    session.FlugTimerTimer();
    direct.Tick(step, Quantity::Y);
  }
  ExpectSameRun(session.Run, direct);
}

TEST(SessionHandlers, StartTextsReadAsTheSpinEditsReadThem) {
  struct Case {
    std::u16string_view X;
    int Read;
  };
  // A text that is no whole number, or none that fits an int, reads as the
  // edit's minimum; one beyond the range is the leaving edit's business.
  for (const Case c : {Case{u"  42", 42}, Case{u"+30", 30}, Case{u"", 21}, Case{u"4 2", 21}, Case{u"99999999999", 21},
                       Case{u"500", 500}}) {
    Session session;
    session.Settings.GivenStart = true;
    ASSERT_TRUE(session.ReportText("XposSpinEdit", c.X));
    ASSERT_TRUE(session.NewRun().GivenStart.has_value());
    // Copying the units one by one into a std::string works for the message because the texts are
    // plain ASCII.
    EXPECT_EQ(session.NewRun().GivenStart->X, c.Read) << std::string(c.X.begin(), c.X.end());
  }
}

TEST(SessionReports, RefuseWhatNoControlTakes) {
  struct Case {
    std::string_view Name;
    // The lambdas capture nothing, so they convert to this pointer, and each row can be run on a
    // session of its own.
    bool (*Report)(Session&);
  };
  const Case cases[] = {
      {"LevelAboveTheRange", [](Session& s) { return s.ReportLevel("GravitationTrackBar", 11); }},
      {"LevelBelowTheRange", [](Session& s) { return s.ReportLevel("ReibungTrackBar", -1); }},
      {"LevelOfNoSlider", [](Session& s) { return s.ReportLevel("XposSpinEdit", 3); }},
      {"SwitchOfNoCheckBox", [](Session& s) { return s.ReportSwitch("StartButton", true); }},
      {"TextOfNoStartEdit", [](Session& s) { return s.ReportText("Label3", u"5"); }},
  };
  for (const Case& c : cases) {
    Session session;
    // A copy taken before the report: a refused level of 11 must leave the old level standing, not
    // be pulled to the nearest one allowed.
    const SessionSettings before = session.Settings;
    EXPECT_FALSE(c.Report(session)) << c.Name;
    EXPECT_EQ(session.Settings.GravityLevel, before.GravityLevel) << c.Name;
    EXPECT_EQ(session.Settings.FrictionLevel, before.FrictionLevel) << c.Name;
    EXPECT_EQ(session.Settings.ZoneSwitch, before.ZoneSwitch) << c.Name;
    EXPECT_EQ(session.Settings.StartTexts, before.StartTexts) << c.Name;
  }
}

// The companion's --zone: the run's zone, and nothing drawn for it.
TEST(SessionHandlers, AGivenZoneIsNotDrawn) {
  Session session;
  ScriptedRandom random({100, 200, 12, 5});
  session.DrawFrom(random);
  session.Settings.ZoneSwitch = true;
  session.Settings.GivenZone = FrictionZone{10, 20, 30, 40};
  session.FormCreate();
  // The four scripted numbers go to the start values; a zone drawn as well would have asked for
  // more.
  EXPECT_EQ(random.Asked().size(), 4u);
  EXPECT_EQ(session.Run.Reibungsrechteck, (FrictionZone{10, 20, 30, 40}));
  EXPECT_EQ(session.Run.Started().Zone, (FrictionZone{10, 20, 30, 40}));
}

TEST(SessionMenu, KeepsThePictureOfTheMomentItOpened) {
  Session session;
  session.Seed(1);
  session.FormCreate();
  for (int t = 0; t < 10; ++t) session.FlugTimerTimer();
  session.OpenMenu(SessionPicture::Spielfeld);
  // A copy, since the run goes on drawing into its own bitmap.
  const Bitmap atOpening = *session.Run.Spielfeld.Bitmap();
  for (int t = 0; t < 10; ++t) session.FlugTimerTimer();
  // Without a visible change since the opening, the next check would pass even if the menu showed
  // the running picture.
  ASSERT_FALSE(SamePixels(&atOpening, session.Run.Spielfeld.Bitmap()));
  EXPECT_TRUE(SamePixels(session.MenuPicture(SessionPicture::Spielfeld), &atOpening));
  // The other picture's entries are not the open menu's: its picture now.
  EXPECT_EQ(session.MenuPicture(SessionPicture::Diagramm), session.Run.Diagramm.Bitmap());
  session.CloseMenu();
  // Compares pointers: once the menu is closed, the run's own bitmap is handed out again, not a
  // copy.
  EXPECT_EQ(session.MenuPicture(SessionPicture::Spielfeld), session.Run.Spielfeld.Bitmap());
}

TEST(SessionPace, ASingleStepIsOneTickAndTheTimerStops) {
  Session session;
  session.Seed(1);
  session.FormCreate();
  EXPECT_EQ(session.TimerInterval(), kTimerMilliseconds);
  EXPECT_FALSE(session.ApplyPace(PaceCommand::SlowMotion));
  EXPECT_EQ(session.TimerInterval(), kSlowMotionTimerMilliseconds);
  // The result tells whether the command made a tick: true here, false for the changes of pace
  // around it.
  EXPECT_TRUE(session.ApplyPace(PaceCommand::SingleStep));
  EXPECT_EQ(session.Run.Recording.TickCount(), 1u);
  // An interval of 0 means that the timer stands still.
  EXPECT_EQ(session.TimerInterval(), 0);
  EXPECT_FALSE(session.ApplyPace(PaceCommand::PauseOrResume));
  // Resuming returns to slow motion, the pace before the single step, and adds no tick of its own.
  EXPECT_EQ(session.TimerInterval(), kSlowMotionTimerMilliseconds);
  EXPECT_EQ(session.Run.Recording.TickCount(), 1u);
}

}  // namespace
