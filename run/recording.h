#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/tick_length.h"
#include "simulation/ball.h"
#include "simulation/friction_zone.h"
#include "simulation/step_settings.h"

// The state a run started with: enough to compute it again.
struct RunStart {
  float X = 0;
  float Y = 0;
  float Vx = 0;
  float Vy = 0;
  FrictionZone Zone{};  // the whole field when the run chose none
};

// The state after one tick and the settings that tick used.
struct TickSample {
  float X = 0;
  float Y = 0;
  float Vx = 0;
  float Vy = 0;
  StepSettings Settings;
};
// A day of ticks in 20 bytes each.
static_assert(sizeof(TickSample) == 20);

// Every tick of the current run since its start, up to a bound: beyond it
// the oldest ticks are dropped, and FirstKeptTick says where the rest begins.
// Storage grows in fixed blocks, so recording never copies what it holds.
// A bound of 0 records no tick.
class RunRecording {
 public:
  static constexpr std::uint64_t kOneDayOfTicks = 24ull * 60 * 60 * 1000 / kTickMilliseconds;

  explicit RunRecording(std::uint64_t capacity = kOneDayOfTicks);

  // A new run: forgets the old one.
  void Start(const RunStart& start);
  // After each tick.
  void Add(const TBall& ball, const StepSettings& settings);

  const RunStart& Begin() const { return start_; }
  // Ticks since the start, dropped ones included.
  std::uint64_t TickCount() const { return ticks_; }
  // The first tick still held (1 when nothing was dropped).
  std::uint64_t FirstKeptTick() const { return ticks_ - Kept() + 1; }
  bool Dropped() const { return FirstKeptTick() > 1; }
  // Tick n, for FirstKeptTick() <= n <= TickCount().
  const TickSample& At(std::uint64_t tick) const;

  // The memory held for the ticks.
  std::size_t BytesHeld() const;

 private:
  static constexpr unsigned kBlockShift = 12;
  static constexpr std::uint64_t kBlockTicks = std::uint64_t{1} << kBlockShift;

  // A small bound needs no whole block.
  std::uint64_t BlockSize() const { return capacity_ < kBlockTicks ? capacity_ : kBlockTicks; }
  std::uint64_t Kept() const { return ticks_ < capacity_ ? ticks_ : capacity_; }
  TickSample& NextSlot();

  std::uint64_t capacity_;
  RunStart start_{};
  std::uint64_t ticks_ = 0;
  std::uint64_t nextSlot_ = 0;  // where the next tick goes: (ticks_ mod capacity_)
  std::vector<std::unique_ptr<TickSample[]>> blocks_;
};
