// A long run through every path of the new run and the tick, with settings
// changed along the way, pinned to the pictures and states the program gave
// before the run became one RunState: every sweep of the diagram, the field
// at the end and the ball's state after every tick. Any change to a pixel of
// either picture or to a bit of the ball's state fails here. The hashes are
// taken over values, not memory, so they are the same on every byte order.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "canvas/bitmap.h"
#include "diagram/quantity.h"
#include "run/new_run.h"
#include "run/run_state.h"
#include "tests/run/run_fixture.h"

namespace {

class Fnv1a {
 public:
  void Add(std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) Add(static_cast<unsigned char>(word >> shift));
  }
  void Add(unsigned char byte) {
    hash_ ^= byte;
    hash_ *= 1099511628211ull;
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

// Each pixel's value, lowest byte first.
std::uint64_t PictureHash(const Picture& picture) {
  const Bitmap& b = *picture.Bitmap();
  Fnv1a hash;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) hash.Add(b.At(x, y));
  return hash.Value();
}

std::uint64_t TextHash(const std::string& text) {
  Fnv1a hash;
  for (const char c : text) hash.Add(static_cast<unsigned char>(c));
  return hash.Value();
}

std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// The draws the generator gave this run before its numbers became portable:
// the generator has its own test, this one pins what the run does with them.
const std::vector<std::int32_t> kDraws = {
    176, 261, 4,   4,                       // phase 0
    102, 157, 18,  12, 104, 240, 14,  88,   // phase 1: a zone
    156, 59,  18,  15,                      // phase 3 (phase 2 has given values)
    210, 43,  20,  8,  92,  140, 131, 379,  // phase 4: a zone
    67,  62,  12,  19,                      // phase 5
    143, 297, 6,   11, 425, 108, 9,   329,  // phase 7: a zone (phase 6 has given values)
    95,  5,   3,   4,                       // phase 8
    283, 51,  19,  5,                       // phase 9
    379, 156, 352, 20,                      // phase 10: given values and a zone
    178, 228, 2,   8,                       // phase 11
};

struct Sweep {
  int EndsBeforeTick;
  std::uint64_t Hash;
};

// The diagram as each sweep left it, just before the tick that cleared it:
// restarts requested at tick 250 of every even phase and by each new run,
// and in odd phases a full sweep of 257 ticks as well.
const std::vector<Sweep> kSweeps = {
    {250, 0x54983187ba6ce383ull},  {500, 0x54983187ba6ce383ull},  {757, 0xd31bb47991e1e17eull},
    {1000, 0xcf6e1eb3e8dff8c3ull}, {1250, 0x1ac3fd7c90ebb6d3ull}, {1500, 0x6cd578ef2a8e7ff3ull},
    {1757, 0xf04aecc0f58812eeull}, {2000, 0xa00d82b92f50c2ceull}, {2250, 0x5d871126d2b68e43ull},
    {2500, 0xfa090bf43e40c503ull}, {2757, 0x6f0f6c606020e103ull}, {3000, 0xc5f497f0ba4ae10eull},
    {3250, 0x54983187ba6ce383ull}, {3500, 0x54983187ba6ce383ull}, {3757, 0x54983187ba6ce383ull},
    {4000, 0x54983187ba6ce383ull}, {4250, 0x1c23ad10f8988d03ull}, {4500, 0x117f9ed877e0c043ull},
    {4757, 0xfc82cae34c0f37eeull}, {5000, 0xacc81318a90d7af3ull}, {5250, 0x3d26f844c3d77943ull},
    {5500, 0x9e1b378726fa324eull}, {5757, 0x36b026498015de6eull},
};

TEST(LongRun, FieldDiagramAndStatesAreUnchanged) {
  constexpr int kWindowWidth = 700;
  run_test::ScriptedRandom random(kDraws);
  RunState run;
  std::string states;
  std::vector<Sweep> sweeps;

  // Twelve phases of 500 ticks, each with a new run, other levels, the zone
  // switch on or off and every selector index from -1 to 5.
  for (int tick = 0; tick < 6000; ++tick) {
    const int phase = tick / 500;
    StepSettings settings;
    settings.GravityLevel = static_cast<std::uint8_t>((phase * 3) % 11);
    settings.FrictionLevel = static_cast<std::uint8_t>((phase * 7) % 11);
    settings.ZoneSwitch = phase % 3 == 1;
    const std::optional<Quantity> plotted = QuantityAtItem(phase % 7 - 1);
    const bool newRun = tick % 500 == 0;
    const bool restart = tick % 500 == 250 && phase % 2 == 0;
    // The sweep the next tick clears, as the last tick left it: taken before
    // a new run, which clears a drawn diagram at once.
    if ((newRun || restart || run.DiagrammX >= 256) && run.Diagramm.HasBitmap()) {
      sweeps.push_back({tick, PictureHash(run.Diagramm)});
    }
    if (newRun) {
      NewRunSettings start;
      if (phase % 4 == 2) start.GivenStart = StartValues{21 + phase * 50, 30 + phase * 20, phase - 6, 5 - phase};
      start.ZoneSwitch = settings.ZoneSwitch;
      start.WindowWidth = kWindowWidth;
      if (tick == 0) {
        run.StartNewRun(start, random);
      } else {
        run.NeuStart(start, random);
      }
    }
    if (restart) run.RequestDiagramRestart(kWindowWidth);
    run.Tick(settings, plotted);

    char line[64];
    std::snprintf(line, sizeof line, "%d,%08x,%08x,%08x,%08x,%u\n", tick, Bits(run.Ball.X), Bits(run.Ball.Y),
                  Bits(run.Ball.Vx), Bits(run.Ball.Vy), run.DiagrammX);
    states += line;
  }

  ASSERT_EQ(sweeps.size(), kSweeps.size());
  for (std::size_t i = 0; i < sweeps.size(); ++i) {
    EXPECT_EQ(sweeps[i].EndsBeforeTick, kSweeps[i].EndsBeforeTick);
    EXPECT_EQ(sweeps[i].Hash, kSweeps[i].Hash) << "the sweep that ends before tick " << kSweeps[i].EndsBeforeTick;
  }
  EXPECT_EQ(PictureHash(run.Spielfeld), 0x84c2edc6fd426a0aull);
  EXPECT_EQ(PictureHash(run.Diagramm), 0x0c49582450d300feull);
  EXPECT_EQ(TextHash(states), 0xf0b9495fe7166c4dull);
}

}  // namespace
