/*
 * Builds the spoken texts from pieces passed through Localized, reading the run and the pace
 * without changing them. The descriptions and the shorter "now" texts share their helpers:
 * BallText serves both field texts and NewestReading both diagram texts, so a number is worded
 * alike in each pair. PaceAnnouncement takes the pace as the command left it, so it belongs after
 * RunPace::Apply.
 */
#include "output/screen_reader_texts.h"

#include "common/english.h"
#include "output/readout.h"
#include "simulation/extended.h"

namespace {

std::optional<DiagramReading> NewestReading(const RunState& run, std::optional<Quantity> plotted) {
  return ReadDiagramColumn(run, static_cast<int>(run.DiagrammX), plotted);
}

// "vx = -2,94 px/Tick"
std::string Component(std::string_view name, float value, Language language) {
  std::string text(name);
  text += " = " + LocalDecimal(value, language) + " ";
  // Both velocity components take the unit of Vx, the "vy" text too.
  text += Localized(NamesOf(Quantity::Vx).Unit, language);
  return text;
}

}  // namespace

std::string_view PaceAnnouncement(PaceCommand command, bool repeatedByHeldKey, const RunPace& after,
                                  Language language) {
  // Apply returns early on the same test, so a held Space, which repeats PauseOrResume, stays
  // silent, while a held step is announced each time.
  if (RunPace::Ignores(command, repeatedByHeldKey)) return {};
  switch (command) {
    case PaceCommand::PauseOrResume:
      return Localized(after.Paused() ? texts::kPausedInTitle : texts::kResumedNews, language);
    case PaceCommand::SingleStep:
      return Localized(RunPace::kStepEntry, language);
    case PaceCommand::SlowMotion:
      return Localized(after.SlowMotion() ? RunPace::kSlowMotionEntry : texts::kNormalSpeedNews, language);
  }
  return {};
}

std::string_view NewRunAnnouncement(Language language) { return Localized(texts::kNewRunNews, language); }

std::string BallText(const TBall& ball, Language language) {
  return Fill(Localized(texts::kBallAt, language),
              {FieldPointText(Round(Wide(ball.X)), Round(Wide(ball.Y)), language), Component("vx", ball.Vx, language),
               Component("vy", ball.Vy, language)});
}

std::string FieldDescription(const RunState& run, const RunPace& pace, Language language) {
  // The state first, so that a screen reader says it before the rest, then
  // the numbers, then what they belong to.
  std::string text = pace.State(language);
  // State is empty while running at normal speed; without the test the text would then begin with
  // a full stop.
  if (!text.empty()) text += ". ";
  text += BallText(run.Ball, language) + ". ";
  const FrictionZone& zone = run.Reibungsrechteck;
  // Begin stores the whole field in Reibungsrechteck when the setup has no zone, so the rectangle
  // alone cannot tell whether one was drawn.
  if (run.ZoneDrawn) {
    text += Fill(Localized(texts::kZoneFromTo, language),
                 {FieldPointText(static_cast<int>(zone.Left), static_cast<int>(zone.Top), language),
                  FieldPointText(static_cast<int>(zone.Right), static_cast<int>(zone.Bottom), language)});
  }
  text += Localized(texts::kFieldShows, language);
  // The first tick leaves the first dot.
  if (run.Recording.TickCount() > 0) text += Localized(texts::kFieldShowsDots, language);
  if (run.ZoneDrawn) text += Localized(texts::kFieldShowsZone, language);
  return text;
}

std::string DiagramDescription(const RunState& run, std::optional<Quantity> plotted, Language language) {
  const auto reading = NewestReading(run, plotted);
  std::string text;
  if (reading) text = SpokenDiagramReadingText(*reading, language) + ". ";
  text += Localized(texts::kDiagramShows, language);
  // Plotted may be read only once a reading exists, so the test of the optional has to come first.
  if (reading && HasZeroLine(reading->Plotted)) text += Localized(texts::kDiagramShowsZero, language);
  return text;
}

std::string FieldNowText(const RunState& run, Language language) { return BallText(run.Ball, language); }

std::string DiagramNowText(const RunState& run, std::optional<Quantity> plotted, Language language) {
  const auto reading = NewestReading(run, plotted);
  return reading ? SpokenDiagramReadingText(*reading, language)
                 : std::string(Localized(texts::kDiagramStartsNext, language));
}
