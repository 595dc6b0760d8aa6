// The run's pace: what each command sequence leaves, what it asks the front
// end to tick, and the words that show the state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/run_pace.h"

namespace {

// Feeds scripted command sequences to a RunPace and checks what they leave. Each PaceCase lists
// its commands in order; the parameterized test applies them to one fresh RunPace, counts the
// calls that asked for a tick, then compares the flags, the timer and the German texts. Pausing
// and slow motion are expected to be independent, so changing one must keep the other. A separate
// test pins the exact wording of the key hint.
struct Command {
  PaceCommand What;
  bool Held = false;  // repeated by a held key
};

constexpr Command kPause{PaceCommand::PauseOrResume};
constexpr Command kStep{PaceCommand::SingleStep};
constexpr Command kSlow{PaceCommand::SlowMotion};
// Repeats from a held key differ by command: a held step goes on ticking, while held pause and
// slow motion change nothing after the first press.
constexpr Command kPauseHeld{PaceCommand::PauseOrResume, true};
constexpr Command kStepHeld{PaceCommand::SingleStep, true};
constexpr Command kSlowHeld{PaceCommand::SlowMotion, true};

struct PaceCase {
  const char* Name;
  std::vector<Command> Commands;
  int Ticks;  // how many of them asked for a tick
  bool Paused;
  bool Slow;
  const char* Title;
  const char* Said;  // the state, as the field's description begins
};

// In StepAfterResuming the first step ticks while paused, the second pause resumes, and the last
// step both ticks and pauses again, which makes 2 ticks and a paused end.
const PaceCase kCases[] = {
    {"AtStartRunsAtNormalSpeed", {}, 0, false, false, "Spielfeld", ""},
    {"PauseStopsTheTimer", {kPause}, 0, true, false, "Spielfeld – angehalten", "Angehalten"},
    {"PauseTwiceResumes", {kPause, kPause}, 0, false, false, "Spielfeld", ""},
    {"StepWhileRunningPausesOneTickOn", {kStep}, 1, true, false, "Spielfeld – angehalten", "Angehalten"},
    {"HeldStepKeyWhileRunning", {kStepHeld, kStepHeld}, 2, true, false, "Spielfeld – angehalten", "Angehalten"},
    {"StepsWhilePausedTickOnceEach",
     {kPause, kStep, kStep, kStep},
     3,
     true,
     false,
     "Spielfeld – angehalten",
     "Angehalten"},
    {"HeldStepKeyGoesOnStepping",
     {kPause, kStep, kStepHeld, kStepHeld},
     3,
     true,
     false,
     "Spielfeld – angehalten",
     "Angehalten"},
    {"HeldPauseKeySwitchesOnce",
     {kPause, kPauseHeld, kPauseHeld, kPauseHeld},
     0,
     true,
     false,
     "Spielfeld – angehalten",
     "Angehalten"},
    {"StepAfterResuming", {kPause, kStep, kPause, kStep}, 2, true, false, "Spielfeld – angehalten", "Angehalten"},
    {"SlowMotion", {kSlow}, 0, false, true, "Spielfeld – Zeitlupe", "Zeitlupe"},
    {"SlowMotionTwiceIsNormal", {kSlow, kSlow}, 0, false, false, "Spielfeld", ""},
    {"HeldSlowMotionKeySwitchesOnce", {kSlow, kSlowHeld}, 0, false, true, "Spielfeld – Zeitlupe", "Zeitlupe"},
    {"PausedInSlowMotion",
     {kSlow, kPause, kStep},
     1,
     true,
     true,
     "Spielfeld – angehalten, Zeitlupe",
     "Angehalten, Zeitlupe"},
    {"SlowMotionKeptAcrossPauses", {kSlow, kPause, kPause}, 0, false, true, "Spielfeld – Zeitlupe", "Zeitlupe"},
    {"PauseKeptAcrossSlowMotion",
     {kPause, kSlow, kSlow, kStep},
     1,
     true,
     false,
     "Spielfeld – angehalten",
     "Angehalten"},
};

class PaceSequence : public testing::TestWithParam<PaceCase> {};

TEST_P(PaceSequence, LeavesStateTicksAndWords) {
  const PaceCase& c = GetParam();
  RunPace pace;
  int ticks = 0;
  // Apply returns true when the front end has to run one tick now, so the sum is the number of
  // single steps that took effect.
  for (const Command& command : c.Commands) ticks += pace.Apply(command.What, command.Held) ? 1 : 0;

  EXPECT_EQ(ticks, c.Ticks);
  EXPECT_EQ(pace.Paused(), c.Paused);
  EXPECT_EQ(pace.SlowMotion(), c.Slow);
  EXPECT_EQ(pace.TimerRuns(), !c.Paused);
  // Slow motion alone sets the interval, so it is 200 even while paused and the timer is stopped.
  EXPECT_EQ(pace.TimerMilliseconds(), c.Slow ? 200 : 50);
  EXPECT_EQ(pace.Title(), c.Title);
  EXPECT_EQ(pace.PauseEntry(), c.Paused ? "Weiter" : "Anhalten");

  EXPECT_EQ(pace.State(), c.Said);
}

// The case name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(RunPace, PaceSequence, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.Name); });

// The page's hint is written from the key table: the keys it names are the
// keys that work.
TEST(PaceKeys, TheHintNamesEveryKeyOfTheTable) {
  EXPECT_EQ(PaceKeysHint(),
            "Anhalten und Weiter: Alt+K, Einzelschritt: Alt+L, Zeitlupe: Alt+J (am Mac mit der Wahltaste ⌥ statt Alt); "
            "auf einem angeklickten Bild auch Leertaste und Pfeil nach rechts, und im Kontextmenü der Bilder.");
}

}  // namespace
