#include "output/screen_reader_texts.h"

#include "output/readout.h"
#include "simulation/extended.h"

namespace {

std::optional<DiagramReading> NewestReading(const RunState& run, std::optional<Quantity> plotted) {
  return ReadDiagramColumn(run, static_cast<int>(run.DiagrammX), plotted);
}

// "vx = -2,94 px/Tick"
std::string Component(std::string_view name, float value) {
  std::string text(name);
  text += " = " + GermanDecimal(value) + " ";
  text += NamesOf(Quantity::Vx).Unit;
  return text;
}

}  // namespace

std::string_view PaceAnnouncement(PaceCommand command, const RunPace& after) {
  switch (command) {
    case PaceCommand::PauseOrResume:
      return after.Paused() ? "angehalten" : "weiter";
    case PaceCommand::SingleStep:
      return RunPace::kStepEntry;
    case PaceCommand::SlowMotion:
      return after.SlowMotion() ? RunPace::kSlowMotionEntry : "normale Geschwindigkeit";
  }
  return {};
}

std::string BallText(const TBall& ball) {
  return "Ball bei " + FieldPointText(Round(Wide(ball.X)), Round(Wide(ball.Y))) + ", " + Component("vx", ball.Vx) +
         ", " + Component("vy", ball.Vy);
}

std::string FieldDescription(const RunState& run, const RunPace& pace) {
  // The state first, so that a screen reader says it before the rest, then
  // the numbers, then what they belong to.
  std::string text = pace.State();
  if (!text.empty()) text += ". ";
  text += BallText(run.Ball) + ". ";
  const FrictionZone& zone = run.Reibungsrechteck;
  if (run.ZoneDrawn) {
    text += "Reibungsrechteck von " + FieldPointText(static_cast<int>(zone.Left), static_cast<int>(zone.Top)) +
            " bis " + FieldPointText(static_cast<int>(zone.Right), static_cast<int>(zone.Bottom)) + ". ";
  }
  text += "Der Ball fliegt und prallt von den Wänden ab.";
  // The first tick leaves the first dot.
  if (run.Recording.TickCount() > 0) text += " Schwarze Punkte zeigen seine Bahn.";
  if (run.ZoneDrawn) text += " Ein rotes Rechteck zeigt den Bereich, in dem allein Reibung wirkt.";
  return text;
}

std::string DiagramDescription(const RunState& run, std::optional<Quantity> plotted) {
  const auto reading = NewestReading(run, plotted);
  std::string text;
  if (reading) text = SpokenDiagramReadingText(*reading) + ". ";
  text += "Die oben gewählte Größe über der Zeit, von links nach rechts gezeichnet.";
  if (reading && HasZeroLine(reading->Plotted)) text += " Eine gepunktete Linie markiert die Null.";
  return text;
}

std::string FieldNowText(const RunState& run) { return BallText(run.Ball); }

std::string DiagramNowText(const RunState& run, std::optional<Quantity> plotted) {
  const auto reading = NewestReading(run, plotted);
  return reading ? SpokenDiagramReadingText(*reading) : "Das Diagramm beginnt mit dem nächsten Tick.";
}
