// What a screen reader is told: the pace's and NeuStart's announcements, and
// the pictures' descriptions with the numbers of the moment, saying only
// what the pictures show.

#include "output/screen_reader_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "run/run_state.h"

namespace {

TEST(ScreenReaderTexts, PaceCommandsSayWhatTheyDid) {
  const struct {
    std::vector<PaceCommand> before;
    PaceCommand command;
    const char* said;
  } cases[] = {
      {{}, PaceCommand::PauseOrResume, "angehalten"},
      {{PaceCommand::PauseOrResume}, PaceCommand::PauseOrResume, "weiter"},
      {{}, PaceCommand::SingleStep, "Einzelschritt"},
      {{PaceCommand::PauseOrResume}, PaceCommand::SingleStep, "Einzelschritt"},
      {{}, PaceCommand::SlowMotion, "Zeitlupe"},
      {{PaceCommand::SlowMotion}, PaceCommand::SlowMotion, "normale Geschwindigkeit"},
      // Resuming in slow motion says that it goes on, not the speed.
      {{PaceCommand::SlowMotion, PaceCommand::PauseOrResume}, PaceCommand::PauseOrResume, "weiter"},
  };
  for (const auto& c : cases) {
    RunPace pace;
    for (const PaceCommand command : c.before) pace.Apply(command);
    pace.Apply(c.command);
    EXPECT_EQ(PaceAnnouncement(c.command, false, pace), c.said);
  }
  // A held key's repeat that changes nothing says nothing.
  RunPace pace;
  pace.Apply(PaceCommand::PauseOrResume);
  EXPECT_EQ(PaceAnnouncement(PaceCommand::PauseOrResume, true, pace), "");
  EXPECT_EQ(PaceAnnouncement(PaceCommand::SingleStep, true, pace), "Einzelschritt");
}

class Descriptions : public testing::Test {
 protected:
  // A run from given values, with the friction zone drawn or not.
  void Start(StartValues start, std::optional<FrictionZone> zone = std::nullopt) {
    run = std::make_unique<RunState>();
    run->Begin(RunSetup{start, zone}, 700);
  }
  void Fly(int ticks, std::optional<Quantity> plotted = Quantity::Y) {
    for (int i = 0; i < ticks; ++i) run->Tick(StepSettings{0, 0, false}, plotted);
  }

  std::unique_ptr<RunState> run;
  RunPace pace;
};

TEST_F(Descriptions, FieldAtTheStartHasNoTraceAndNoZone) {
  Start({100, 200, 3, -2});
  EXPECT_EQ(FieldDescription(*run, pace),
            "Ball bei x = 100 px, y = 200 px, vx = 3,00 px/Tick, vy = -2,00 px/Tick. "
            "Der Ball fliegt und prallt von den Wänden ab.");
}

TEST_F(Descriptions, FieldPausedWithZoneAndTrace) {
  Start({100, 200, 3, -2}, FrictionZone{10, 30, 200, 100});
  Fly(2);
  pace.Apply(PaceCommand::PauseOrResume);
  EXPECT_EQ(FieldDescription(*run, pace),
            "Angehalten. Ball bei x = 106 px, y = 196 px, vx = 3,00 px/Tick, vy = -2,00 px/Tick. "
            "Reibungsrechteck von x = 10 px, y = 30 px bis x = 200 px, y = 100 px. "
            "Der Ball fliegt und prallt von den Wänden ab. Schwarze Punkte zeigen seine Bahn. "
            "Ein rotes Rechteck zeigt den Bereich, in dem allein Reibung wirkt.");
}

TEST_F(Descriptions, ZoneSaidOnlyWhenTheRunDrewIt) {
  // Without the switch the zone is the whole field: friction acts
  // everywhere, and nothing on the field shows it.
  Start({100, 200, 0, 0});
  EXPECT_EQ(FieldDescription(*run, pace).find("Rechteck"), std::string::npos);
  // A new run with a zone and then one without: the second one's field is
  // wiped, so its description says no rectangle either.
  Start({100, 200, 0, 0}, FrictionZone{1, 2, 3, 4});
  run->Begin(RunSetup{{100, 200, 0, 0}, std::nullopt}, 700);
  EXPECT_EQ(FieldDescription(*run, pace).find("Rechteck"), std::string::npos);
}

TEST_F(Descriptions, BallsPlaceIsThePixelOfItsCentreTiesToEven) {
  // As the trace dot is set: 100.5 lies in column 100, 101.5 in column 102.
  Start({100, 200, 0, 0});
  run->Ball.X = 100.5f;
  run->Ball.Y = 101.5f;
  run->Ball.Vx = -0.004f;  // no "-0,00"
  EXPECT_EQ(BallText(run->Ball), "Ball bei x = 100 px, y = 102 px, vx = 0,00 px/Tick, vy = 0,00 px/Tick");
  EXPECT_EQ(FieldNowText(*run), BallText(run->Ball));
}

TEST_F(Descriptions, DiagramGivesItsNewestColumn) {
  Start({100, 200, 3, -2});
  const std::string shows = "Die oben gewählte Größe über der Zeit, von links nach rechts gezeichnet.";
  // Before the first tick of a sweep there is no column to read.
  EXPECT_EQ(DiagramDescription(*run, Quantity::Y), shows);
  EXPECT_EQ(DiagramNowText(*run, Quantity::Y), "Das Diagramm beginnt mit dem nächsten Tick.");
  Fly(40);
  EXPECT_EQ(DiagramDescription(*run, Quantity::Y), "Tick 40, t = 2 s, y(t) = 120,00 px. " + shows);
  EXPECT_EQ(DiagramNowText(*run, Quantity::Y), "Tick 40, t = 2 s, y(t) = 120,00 px");
  // The dotted zero line is said where it is drawn.
  run->RequestDiagramRestart(700);
  Fly(1, Quantity::Vx);
  EXPECT_EQ(DiagramDescription(*run, Quantity::Vx),
            "Tick 41, t = 2,05 s, vx(t) = 3,00 px/Tick. " + shows + " Eine gepunktete Linie markiert die Null.");
  // Nothing selected: the diagram draws nothing, and no reading is given.
  EXPECT_EQ(DiagramDescription(*run, std::nullopt), shows);
}

}  // namespace
