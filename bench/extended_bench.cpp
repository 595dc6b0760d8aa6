/*
 * Times one arithmetic operation at a time for both number types, over a ring of 256 prepared
 * operands. The operands begin as pseudo-random floats, are widened to the type under test and go
 * to a shared timing loop, one for two operands and one for a single operand, which takes the
 * operation as a lambda. The seeds are fixed, so both types start from the same floats and their
 * figures can be set side by side. A macro at the end registers each benchmark template once per
 * type.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/dimensions.h"
#include "simulation/extended.h"

// The cost of each operation of the extended arithmetic, x87 long double next
// to SoftExtended, on operands of the magnitudes the model meets: positions
// and velocities of a flight, widened from floats.
namespace {

constexpr std::size_t kCount = 256;

// The unused branch is discarded at compile time, so a type other than long double must be
// constructible from SoftExtended.
template <class T>
T Widen(float f) {
  if constexpr (std::is_same_v<T, long double>) {
    return f;
  } else {
    return SoftExtended::FromFloat(f);
  }
}

// These overloads give both types one name, so that the lambdas below can be written once for any
// T.
float ToFloat(long double e) { return static_cast<float>(e); }
float ToFloat(SoftExtended e) { return e.ToFloat(); }
long double SquareRoot(long double e) { return std::sqrt(e); }
SoftExtended SquareRoot(SoftExtended e) { return Sqrt(e); }

std::array<float, kCount> Floats(std::uint32_t seed) {
  std::array<float, kCount> fs{};
  std::uint32_t x = seed;
  for (float& f : fs) {
    x = x * 1664525u + 1013904223u;
    // The upper 24 bits of x fit a float exactly and become a fraction from 0 to below 1, then a
    // value from -10 to about the field width less 10. Seed 1 first gives x = 1015568748, hence
    // 3967065 / 16777216, about 0.236 of the width, less 10.
    f = static_cast<float>(x >> 8) / 16777216.0f * static_cast<float>(dimensions::kFieldWidth) - 10.0f;
  }
  return fs;
}

template <class T>
std::array<T, kCount> Operands(std::uint32_t seed) {
  std::array<T, kCount> xs{};
  const std::array<float, kCount> fs = Floats(seed);
  for (std::size_t i = 0; i < kCount; ++i) xs[i] = Widen<T>(fs[i]);
  return xs;
}

template <class T, class Op>
void Binary(benchmark::State& state, Op op) {
  const auto a = Operands<T>(1);
  const auto b = Operands<T>(2);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(op(a[i], b[i]));
    // The index step is timed along with the operation, equally for both types.
    i = (i + 1) % kCount;
  }
}

// prepare makes the operands from the sample outside the timed loop.
template <class T, class Prepare, class Op>
void Unary(benchmark::State& state, Prepare prepare, Op op) {
  auto a = Operands<T>(3);
  for (T& x : a) x = prepare(x);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(op(a[i]));
    i = (i + 1) % kCount;
  }
}

template <class T>
void BM_ExtendedAdd(benchmark::State& s) {
  Binary<T>(s, [](T a, T b) { return a + b; });
}
template <class T>
void BM_ExtendedSubtract(benchmark::State& s) {
  Binary<T>(s, [](T a, T b) { return a - b; });
}
template <class T>
void BM_ExtendedMultiply(benchmark::State& s) {
  Binary<T>(s, [](T a, T b) { return a * b; });
}
template <class T>
void BM_ExtendedDivide(benchmark::State& s) {
  Binary<T>(s, [](T a, T b) { return a / b; });
}
template <class T>
void BM_ExtendedLess(benchmark::State& s) {
  Binary<T>(s, [](T a, T b) { return a < b; });
}
template <class T>
void BM_ExtendedSqrt(benchmark::State& s) {
  // Some samples are negative; a * a + 1 is at least 1, so the root is always defined.
  Unary<T>(
      s, [](T a) { return a * a + 1; }, [](T a) { return SquareRoot(a); });
}
template <class T>
void BM_ExtendedToFloat(benchmark::State& s) {
  // Dividing by 3 mostly leaves more significant bits than a float holds, so that the conversion
  // has to round.
  Unary<T>(
      s, [](T a) { return a / 3; }, [](T a) { return ToFloat(a); });
}
template <class T>
void BM_ExtendedRound(benchmark::State& s) {
  Unary<T>(
      s, [](T a) { return a; }, [](T a) { return Round(a); });
}
template <class T>
void BM_ExtendedFromFloat(benchmark::State& state) {
  // Stays with plain floats, because the widening itself is what is timed here.
  const std::array<float, kCount> fs = Floats(4);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Widen<T>(fs[i]));
    i = (i + 1) % kCount;
  }
}

// The last line has no semicolon; each use supplies it. BM_ExtendedAdd is reported as
// BM_ExtendedAdd/x87 and BM_ExtendedAdd/software.
#define EXTENDED_BENCHMARK(name)                             \
  BENCHMARK_TEMPLATE(name, long double)->Name(#name "/x87"); \
  BENCHMARK_TEMPLATE(name, SoftExtended)->Name(#name "/software")

EXTENDED_BENCHMARK(BM_ExtendedAdd);
EXTENDED_BENCHMARK(BM_ExtendedSubtract);
EXTENDED_BENCHMARK(BM_ExtendedMultiply);
EXTENDED_BENCHMARK(BM_ExtendedDivide);
EXTENDED_BENCHMARK(BM_ExtendedLess);
EXTENDED_BENCHMARK(BM_ExtendedSqrt);
EXTENDED_BENCHMARK(BM_ExtendedToFloat);
EXTENDED_BENCHMARK(BM_ExtendedRound);
EXTENDED_BENCHMARK(BM_ExtendedFromFloat);

}  // namespace
