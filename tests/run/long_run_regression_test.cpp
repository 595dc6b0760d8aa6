// A long run through every path of the new run and the tick, with settings
// changed along the way, pinned to the pictures and states the program gave
// before the run moved into its own module. Any change to a pixel of either
// picture or to a bit of the ball's state fails here.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "canvas/bitmap.h"
#include "diagram/quantity.h"
#include "diagram/time_diagram.h"
#include "run/new_run.h"
#include "run/run_world.h"
#include "run/tick.h"
#include "simulation/random.h"

namespace {

constexpr std::uint64_t kFnvStart = 1469598103934665603ull;

std::uint64_t Fnv1a(std::uint64_t hash, unsigned char byte) { return (hash ^ byte) * 1099511628211ull; }

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = kFnvStart;
  for (const char c : text) hash = Fnv1a(hash, static_cast<unsigned char>(c));
  return hash;
}

// Over the pixels' values, lowest byte first, so that a big-endian CPU gets
// the same hash.
std::uint64_t PictureHash(const Picture& picture) {
  const Bitmap& b = *picture.Bitmap();
  std::uint64_t hash = kFnvStart;
  for (std::int32_t y = 0; y < b.Height(); ++y) {
    for (std::int32_t x = 0; x < b.Width(); ++x) {
      for (int shift = 0; shift < 32; shift += 8) hash = Fnv1a(hash, static_cast<unsigned char>(b.At(x, y) >> shift));
    }
  }
  return hash;
}

std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

TEST(LongRun, FieldDiagramAndStatesAreUnchanged) {
  constexpr int kWindowWidth = 700;
  ClockSeededRandom random(20261222);
  StandaloneRun run;
  std::string states;

  // Twelve phases of 500 ticks, each with a new run, other levels, the zone
  // switch on or off and every selector index from -1 to 5.
  for (int tick = 0; tick < 6000; ++tick) {
    const int phase = tick / 500;
    TickSettings settings;
    settings.GravityLevel = (phase * 3) % 11;
    settings.FrictionLevel = (phase * 7) % 11;
    settings.FrictionOnlyInZone = phase % 3 == 1;
    settings.Plotted = QuantityAtItem(phase % 7 - 1);
    if (tick % 500 == 0) {
      NewRunSettings start;
      start.GivenStartValues = phase % 4 == 2;
      start.X = 21 + phase * 50;
      start.Y = 30 + phase * 20;
      start.Vx = phase - 6;
      start.Vy = 5 - phase;
      start.WithFrictionZone = settings.FrictionOnlyInZone;
      start.WindowWidth = kWindowWidth;
      if (tick == 0) {
        StartNewRun(run.World(), start, random);
      } else {
        NeuStart(run.World(), start, random);
      }
    }
    if (tick % 500 == 250) RequestDiagramRestart(run.DiagrammX, kWindowWidth);
    Tick(run.World(), settings);

    char line[64];
    std::snprintf(line, sizeof line, "%d,%08x,%08x,%08x,%08x,%u\n", tick, Bits(run.Ball.X), Bits(run.Ball.Y),
                  Bits(run.Ball.Vx), Bits(run.Ball.Vy), run.DiagrammX);
    states += line;
  }

  EXPECT_EQ(PictureHash(run.Spielfeld), 0x84c2edc6fd426a0aull);
  EXPECT_EQ(PictureHash(run.Diagramm), 0x350bc3e6bdb546b3ull);
  EXPECT_EQ(Fnv1a(states), 0x48c60976be546ea9ull);
}

}  // namespace
