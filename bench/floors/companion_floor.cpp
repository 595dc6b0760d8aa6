// The companion's floor: the least a program does to write the companion's
// CSV of a run, the motion steps and the rows, with no picture and no
// diagram. For a run without a zone from given start values, under the
// default settings:
//   companion_floor X Y VX VY TICKS  >  the bytes of
//   spielfeld-daten --start X,Y,VX,VY --ticks TICKS

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/dimensions.h"
#include "output/csv.h"
#include "run/new_run.h"
#include "run/recording.h"
#include "simulation/ball.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: companion_floor X Y VX VY TICKS\n", stderr);
    return 2;
  }
  const auto number = [argv](int i) { return std::strtof(argv[i], nullptr); };
  const std::uint64_t ticks = std::strtoull(argv[5], nullptr, 10);

  constexpr int kWidth = dimensions::kFieldWidth;
  constexpr int kHeight = dimensions::kFieldHeight;
  const FrictionZone wholeField{0, 0, kWidth, kHeight};
  const StepInputs inputs{StepSettings{}, wholeField, kWidth, kHeight};

  TBall ball;
  ball.Init(number(1), number(2), number(3), number(4), kBallRadius, kBallColour);
  RunRecording recording;
  recording.Start({ball.X, ball.Y, ball.Vx, ball.Vy, wholeField});
  for (std::uint64_t t = 0; t < ticks; ++t) {
    ball.Bewegen(inputs);
    recording.Add(ball, inputs.Settings);
  }
  return WriteCsv(recording, stdout) && std::fflush(stdout) == 0 ? 0 : 1;
}
