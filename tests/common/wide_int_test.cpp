// The portable 128-bit integers against the compiler's own, operation by
// operation on a seeded sample (where the compiler has them), and on every
// CPU the sample's digests against those the compiler's integers give.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>

#include "common/wide_int.h"

namespace {

enum class Operation {
  Add,
  Subtract,
  Multiply,
  DivideUnsigned,
  RemainderUnsigned,
  DivideSigned,
  RemainderSigned,
  ShiftLeft,
  ShiftRightUnsigned,
  ShiftRightSigned,
  BitwiseAndOrXor,
  NotAndNegate,
  CompareUnsigned,
  CompareSigned,
  FromInt64,
  ToInt64,
};

// Two operands as words, so that either kind of integer can be built from them.
struct Operands {
  std::uint64_t AHi, ALo, BHi, BLo;
};

struct Result {
  std::uint64_t Hi = 0;
  std::uint64_t Lo = 0;
  friend bool operator==(const Result&, const Result&) = default;
};

// Draws operands of every size, weighted towards the edges that the
// division's estimates and the carries between the words meet: words of all
// ones or zero, a divisor with an empty upper word, operands close together.
class OperandSampler {
 public:
  explicit OperandSampler(std::uint64_t seed) : engine_(seed) {}

  Operands Next() {
    Operands o{};
    Draw(o.AHi, o.ALo);
    Draw(o.BHi, o.BLo);
    // Each draw is a statement of its own, so that every CPU draws in one order.
    const std::uint64_t relation = engine_() % 8;
    if (relation == 0) {  // close together: the quotient's estimate is at its edge
      o.BHi = o.AHi;
      o.BLo = o.ALo ^ (engine_() & 0xff);
    } else if (relation == 1) {
      o.BHi = 0;  // a divisor of one word
    }
    return o;
  }

 private:
  void Draw(std::uint64_t& hi, std::uint64_t& lo) {
    const std::uint64_t kind = engine_() % 16;
    const std::uint64_t a = engine_();
    const std::uint64_t b = engine_();
    const int shift = static_cast<int>(engine_() % 128);
    switch (kind) {
      case 0:
        hi = 0;
        lo = a >> (shift % 64);
        return;
      case 1:  // a word of ones and a word of zeros, each way
        hi = (a & 1) != 0 ? ~std::uint64_t{0} : 0;
        lo = (a & 2) != 0 ? ~std::uint64_t{0} : 0;
        return;
      case 2:  // one bit
        hi = shift >= 64 ? std::uint64_t{1} << (shift - 64) : 0;
        lo = shift < 64 ? std::uint64_t{1} << shift : 0;
        return;
      case 3:  // near a power of two, from below or above
        hi = shift >= 64 ? (std::uint64_t{1} << (shift - 64)) - 1 : 0;
        lo = shift < 64 ? (std::uint64_t{1} << shift) + (a & 3) : ~std::uint64_t{0} - (a & 3);
        return;
      default:  // any size: the upper bits cleared, or set for a negative number
        hi = shift >= 64 ? 0 : a >> shift;
        lo = shift >= 64 ? b >> (shift - 64) : b;
        if ((kind & 1) != 0) {
          hi = ~hi;
          lo = ~lo;
        }
        return;
    }
  }

  std::mt19937_64 engine_;
};

template <class U>
U Make(std::uint64_t hi, std::uint64_t lo) {
  return (static_cast<U>(hi) << 64) | lo;
}

template <class U>
Result Words(U x) {
  return {static_cast<std::uint64_t>(x >> 64), static_cast<std::uint64_t>(x)};
}

// The operation on one kind of integer: U and S its unsigned and signed
// 128-bit types. Division by zero, and the signed quotient that overflows,
// are left out: the compiler's integers leave them undefined.
template <class U, class S>
Result Apply(Operation op, const Operands& in) {
  const U a = Make<U>(in.AHi, in.ALo);
  const U b = Make<U>(in.BHi, in.BLo);
  const S sa = static_cast<S>(a);
  const S sb = static_cast<S>(b);
  const bool zero = b == 0;
  const S min = static_cast<S>(1) << 127;
  const bool overflows = sa == min && sb == -1;
  const int n = static_cast<int>(in.BLo % 128);
  switch (op) {
    case Operation::Add:
      return Words(a + b);
    case Operation::Subtract:
      return Words(a - b);
    case Operation::Multiply:
      return Words(a * b);
    case Operation::DivideUnsigned:
      return zero ? Result{} : Words(a / b);
    case Operation::RemainderUnsigned:
      return zero ? Result{} : Words(a % b);
    case Operation::DivideSigned:
      return zero || overflows ? Result{} : Words(static_cast<U>(sa / sb));
    case Operation::RemainderSigned:
      return zero || overflows ? Result{} : Words(static_cast<U>(sa % sb));
    case Operation::ShiftLeft:
      return Words(a << n);
    case Operation::ShiftRightUnsigned:
      return Words(a >> n);
    case Operation::ShiftRightSigned:
      return Words(static_cast<U>(sa >> n));
    case Operation::BitwiseAndOrXor:
      return Words((a & b) ^ ((a | b) << 1) ^ ((a ^ b) >> 1));
    case Operation::NotAndNegate:
      return Words(~a ^ static_cast<U>(sb == min ? sb : -sb));
    case Operation::CompareUnsigned:
      return {(a < b ? 1u : 0u) | (a == b ? 2u : 0u) | (a > b ? 4u : 0u) | (a <= b ? 8u : 0u), 0};
    case Operation::CompareSigned:
      return {
          (sa < sb ? 1u : 0u) | (sa == sb ? 2u : 0u) | (sa > sb ? 4u : 0u) | (sa >= sb ? 8u : 0u) | (sa < 0 ? 16u : 0u),
          0};
    case Operation::FromInt64:
      return Words(static_cast<U>(static_cast<S>(static_cast<std::int64_t>(in.ALo))));
    case Operation::ToInt64:
      return {static_cast<std::uint64_t>(static_cast<std::int64_t>(sa)), static_cast<std::uint32_t>(a)};
  }
  return {};
}

constexpr std::uint64_t kSeed = 20261222;
constexpr int kDigestCount = 20000;

template <class U, class S>
std::uint64_t Digest(Operation op) {
  OperandSampler sampler(kSeed);
  std::uint64_t digest = 1469598103934665603ull;
  for (int i = 0; i < kDigestCount; ++i) {
    const Result r = Apply<U, S>(op, sampler.Next());
    for (const std::uint64_t word : {r.Hi, r.Lo}) {
      digest ^= word;
      digest *= 1099511628211ull;
    }
  }
  return digest;
}

// Each operation with the digest of its sample as unsigned __int128 and
// __int128 give it on x86-64.
struct OperationCase {
  Operation Op;
  const char* Name;
  std::uint64_t Digest;

  friend void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.Name; }
};

constexpr OperationCase kOperations[] = {
    {Operation::Add, "Add", 0xf303033be7775848ull},
    {Operation::Subtract, "Subtract", 0xdef99e33d7c3204aull},
    {Operation::Multiply, "Multiply", 0x214ec494cb6be5fbull},
    {Operation::DivideUnsigned, "DivideUnsigned", 0x61c86bcf757428e0ull},
    {Operation::RemainderUnsigned, "RemainderUnsigned", 0x7d0086f823e01ce1ull},
    {Operation::DivideSigned, "DivideSigned", 0xe45f3eef97d4b5ebull},
    {Operation::RemainderSigned, "RemainderSigned", 0x53fdc29331c674deull},
    {Operation::ShiftLeft, "ShiftLeft", 0x1ad5f255e61487eaull},
    {Operation::ShiftRightUnsigned, "ShiftRightUnsigned", 0x164cd979fc2ce9d6ull},
    {Operation::ShiftRightSigned, "ShiftRightSigned", 0x10cc1a4fba7115a1ull},
    {Operation::BitwiseAndOrXor, "BitwiseAndOrXor", 0x7d4b45a369eede61ull},
    {Operation::NotAndNegate, "NotAndNegate", 0xfb3a0bacedcbc06dull},
    {Operation::CompareUnsigned, "CompareUnsigned", 0x820762724b74e336ull},
    {Operation::CompareSigned, "CompareSigned", 0x50a74033838bfe96ull},
    {Operation::FromInt64, "FromInt64", 0x48eae4a682c1fe94ull},
    {Operation::ToInt64, "ToInt64", 0x2881dbd4fc5e59f3ull},
};

class WideInt : public testing::TestWithParam<OperationCase> {};

// The integers this build uses (the compiler's or the portable ones) and the
// portable ones, on every CPU.
TEST_P(WideInt, SampleDigestIsPinned) {
  const OperationCase& c = GetParam();
  EXPECT_EQ((Digest<UInt128, Int128>(c.Op)), c.Digest);
  EXPECT_EQ((Digest<PortableUInt128, PortableInt128>(c.Op)), c.Digest);
}

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 NativeUInt128;
__extension__ typedef __int128 NativeInt128;

TEST_P(WideInt, PortableEqualsCompilersOwn) {
  const OperationCase& c = GetParam();
  OperandSampler sampler(kSeed + 1);
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 5; ++i) {
    const Operands in = sampler.Next();
    const Result portable = Apply<PortableUInt128, PortableInt128>(c.Op, in);
    const Result native = Apply<NativeUInt128, NativeInt128>(c.Op, in);
    if (portable == native) continue;
    ++failures;
    ADD_FAILURE() << std::hex << c.Name << " of " << in.AHi << ":" << in.ALo << " and " << in.BHi << ":" << in.BLo
                  << " gives " << portable.Hi << ":" << portable.Lo << ", the compiler's " << native.Hi << ":"
                  << native.Lo;
  }
}
#endif

INSTANTIATE_TEST_SUITE_P(Operations, WideInt, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<OperationCase>& info) { return info.param.Name; });

// The portable type in constant expressions, as the software extended type
// works out its reciprocals.
static_assert(~PortableUInt128{0} / 10 == PortableUInt128::FromWords(0x1999999999999999, 0x9999999999999999));
static_assert(PortableInt128{-7} / 2 == -3 && PortableInt128{-7} % 2 == -1);
static_assert((PortableInt128{-1} >> 100) == -1 && (PortableUInt128{1} << 127) > PortableUInt128{1} << 126);

}  // namespace
