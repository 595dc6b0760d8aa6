#include "run/recording.h"

#include <algorithm>

RunRecording::RunRecording(std::uint64_t capacity) : capacity_(capacity) {
  blocks_.resize(static_cast<std::size_t>((capacity_ + kBlockTicks - 1) >> kBlockShift));
}

void RunRecording::Start(const RunStart& start) {
  start_ = start;
  // The blocks stay for the next run, which then allocates nothing.
  ticks_ = 0;
  nextSlot_ = 0;
}

void RunRecording::Add(const TBall& ball, const StepSettings& settings) {
  if (capacity_ == 0) return;
  // Field by field: a whole-struct copy goes through a temporary.
  TickSample& s = NextSlot();
  ++ticks_;
  s.X = ball.X;
  s.Y = ball.Y;
  s.Vx = ball.Vx;
  s.Vy = ball.Vy;
  s.Settings = settings;
}

// No division in the tick: the slot wraps by comparison, blocks are a power
// of two.
TickSample& RunRecording::NextSlot() {
  const std::uint64_t slot = nextSlot_;
  nextSlot_ = slot + 1 == capacity_ ? 0 : slot + 1;
  auto& block = blocks_[static_cast<std::size_t>(slot >> kBlockShift)];
  if (!block) block = std::make_unique<TickSample[]>(static_cast<std::size_t>(BlockSize()));
  return block[static_cast<std::size_t>(slot & (kBlockTicks - 1))];
}

const TickSample& RunRecording::At(std::uint64_t tick) const {
  const std::uint64_t slot = (tick - 1) % capacity_;
  return blocks_[static_cast<std::size_t>(slot >> kBlockShift)][static_cast<std::size_t>(slot & (kBlockTicks - 1))];
}

std::size_t RunRecording::BytesHeld() const {
  const auto used = std::count_if(blocks_.begin(), blocks_.end(), [](const auto& b) { return b != nullptr; });
  return static_cast<std::size_t>(static_cast<std::uint64_t>(used) * BlockSize()) * sizeof(TickSample) +
         blocks_.size() * sizeof(blocks_[0]);
}
