/*
 * Compares two floats by bit pattern for gtest and, when they differ, reports both expressions
 * with their values in hexadecimal and decimal.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/bit_cast.h"

// Float results of the model are fixed to the bit, sign of zero included.
inline std::string HexFloat(float f) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%a", static_cast<double>(f));
  return buf;
}

inline testing::AssertionResult SameFloat(const char* actualExpr, const char* expectedExpr, float actual,
                                          float expected) {
  // With == on the floats, 0.0f would equal -0.0f and a NaN would differ from itself; the patterns
  // 0x00000000 and 0x80000000 differ.
  if (BitCast<std::uint32_t>(actual) == BitCast<std::uint32_t>(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actualExpr << " is " << HexFloat(actual) << " (" << actual << "), "
                                     << expectedExpr << " is " << HexFloat(expected) << " (" << expected << ")";
}

#define EXPECT_SAME_FLOAT(actual, expected) EXPECT_PRED_FORMAT2(SameFloat, actual, expected)
