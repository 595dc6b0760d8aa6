#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "canvas/picture.h"
#include "common/dimensions.h"
#include "diagram/quantity.h"
#include "run/new_run.h"
#include "run/recording.h"
#include "simulation/ball.h"
#include "simulation/friction_zone.h"
#include "simulation/random.h"
#include "simulation/step_settings.h"

// One run of the program and everything it reads and writes besides the
// controls: the two pictures, the ball, the friction zone, the diagram's
// column and the recording of every tick. The window, the command-line
// companion, the browser page, the tests and the benchmarks all drive a run
// through these few operations, so each rule is written once.
class RunState {
 public:
  // A recording capacity of 0 records nothing.
  explicit RunState(std::uint64_t recordingCapacity = RunRecording::kOneDayOfTicks) : Recording(recordingCapacity) {}

  // The pictures take their sizes at each use; the window keeps them equal to
  // its controls' sizes.
  Picture Spielfeld{dimensions::kFieldWidth, dimensions::kFieldHeight};
  Picture Diagramm{dimensions::kDiagramWidth, dimensions::kDiagramHeight};
  TBall Ball;
  FrictionZone Reibungsrechteck{};
  // Whether this run drew its zone on the field; without one the zone is
  // the whole field and nothing shows it.
  bool ZoneDrawn = false;
  std::uint32_t DiagrammX = 0;
  // What the diagram's curve shows: the quantity of the tick that last
  // cleared it, since the selector may have changed after.
  std::optional<Quantity> DiagramShows;
  RunRecording Recording;

  // A new run: the start values and zone drawn from `random` as far as the
  // settings do not give them, then Begin.
  void StartNewRun(const NewRunSettings& settings, RandomSource& random);
  // "NeuStart": the field's pen back to plain copying, then a new run.
  void NeuStart(const NewRunSettings& settings, RandomSource& random);
  // A new run from decided values: wipes the field, sets its canvas up for
  // the run, places and draws the ball, fixes and draws the zone, clears a drawn
  // diagram and requests its restart, and starts the recording. The field's pen must be
  // in plain copying, as it is for a fresh picture and after NeuStart.
  void Begin(const RunSetup& setup, int windowWidth);

  // One timer tick: erase the ball, leave the trace dot at its old centre,
  // one motion step, draw the ball, extend the diagram, record the tick.
  void Tick(const StepSettings& settings, std::optional<Quantity> plotted);

  // `count` ticks with the same settings, leaving the pictures, the ball, the
  // column and the recording exactly as `count` calls of Tick would, but
  // drawing only what stays: the ball's first erase and last drawing, the
  // trace dots, and the diagram from its last clear on. `afterTick(n)`, if
  // given, runs after the n-th of them. For a run whose pictures nobody
  // looks at between ticks (the companion).
  void Ticks(const StepSettings& settings, std::optional<Quantity> plotted, std::uint64_t count,
             const std::function<void(std::uint64_t)>& afterTick = {});

  // The diagram clears and starts again at its left edge at the next tick.
  void RequestDiagramRestart(int windowWidth);

  // The values this run started from.
  const RunStart& Started() const { return Recording.Begin(); }

 private:
  // The middle of a tick, with the ball off the field: the trace dot at its
  // centre, then one motion step.
  void LeaveDotAndMove(const StepSettings& settings);
  // After the diagram's column moved: a cleared diagram now shows `plotted`.
  void NoteDiagramShows(std::optional<Quantity> plotted) {
    if (DiagrammX == 0) DiagramShows = plotted;
  }
};
