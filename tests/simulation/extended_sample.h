#pragma once

// Operands for checking SoftExtended against the x87 unit, drawn from a
// seeded generator and weighted toward the cases where rounding is hard:
// exact ties and near-halfway results, cancellation, carries out of the
// significand, exponent extremes, subnormal results, and conversions near the
// ends of the float range. Only canonical encodings are drawn, the only ones
// the model can meet.

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "simulation/soft_extended_arithmetic.h"

enum class Operation {
  Add,
  Subtract,
  Multiply,
  Divide,
  Sqrt,
  Negate,
  Compare,
  FromFloat,
  FromInt64,
  FromUint64,
  ToFloat,
  Round,
};

inline constexpr Operation kAllOperations[] = {
    Operation::Add,       Operation::Subtract,   Operation::Multiply, Operation::Divide,
    Operation::Sqrt,      Operation::Negate,     Operation::Compare,  Operation::FromFloat,
    Operation::FromInt64, Operation::FromUint64, Operation::ToFloat,  Operation::Round,
};

const char* OperationName(Operation op);
inline void PrintTo(Operation op, std::ostream* os) { *os << OperationName(op); }

struct Operands {
  SoftExtended A;
  SoftExtended B;
  float F = 0;
  std::int64_t I = 0;
  std::uint64_t U = 0;
};

// What an operation gave, in a form both implementations can produce: the bits
// of an extended or float result, the integer of Round, or one bit per
// comparison. Every NaN gives the same outcome, since payloads may differ.
struct Outcome {
  std::uint64_t Hi = 0;
  std::uint64_t Lo = 0;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome ExtendedOutcome(SoftExtended x);
Outcome FloatOutcome(float f);
Outcome CompareOutcome(bool eq, bool ne, bool lt, bool le, bool gt, bool ge);

// The operation carried out by SoftExtended.
Outcome SoftOutcome(Operation op, const Operands& in);

std::string Describe(Operation op, const Operands& in);

// Cases picked by hand for each operation: the edges the sampler might reach
// only rarely.
std::vector<Operands> HandPickedOperands(Operation op);

// Each random draw is a statement of its own: the order in which a
// compiler evaluates function arguments differs between CPUs, and the sample
// must not.
class OperandSampler {
 public:
  explicit OperandSampler(std::uint64_t seed) : engine_(seed) {}
  Operands Next(Operation op);

 private:
  std::uint64_t Random64() { return engine_(); }
  // A whole number lo .. hi, near enough to uniform for sampling.
  int Between(int lo, int hi) { return lo + static_cast<int>(Random64() % static_cast<std::uint64_t>(hi - lo + 1)); }
  bool Chance(int percent) { return Between(0, 99) < percent; }
  std::uint64_t OffByUpToOne() { return static_cast<std::uint64_t>(Between(-1, 1)); }

  std::uint64_t FewBits(int maxBits);
  std::uint64_t RandomTie();
  std::uint64_t SignificandPattern();
  SoftExtended WithField(bool negative, int field, std::uint64_t significand);
  SoftExtended Special();
  SoftExtended Any();
  SoftExtended WithExponent(int unbiased);
  SoftExtended Near(SoftExtended a, int maxDistance);
  SoftExtended TieNear(SoftExtended a, int place);
  float AnyFloat();

  std::mt19937_64 engine_;
};

// A digest of the outcomes of the hand-picked cases and count sampled ones.
std::uint64_t SoftDigest(Operation op, std::uint64_t seed, int count);
std::uint64_t MixDigest(std::uint64_t digest, const Outcome& outcome);
