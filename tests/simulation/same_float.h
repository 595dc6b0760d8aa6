#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

// Float results of the model are fixed to the bit, sign of zero included.
inline std::string HexFloat(float f) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%a", static_cast<double>(f));
  return buf;
}

inline testing::AssertionResult SameFloat(const char* actualExpr, const char* expectedExpr, float actual,
                                          float expected) {
  if (std::bit_cast<std::uint32_t>(actual) == std::bit_cast<std::uint32_t>(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actualExpr << " is " << HexFloat(actual) << " (" << actual << "), "
                                     << expectedExpr << " is " << HexFloat(expected) << " (" << expected << ")";
}

#define EXPECT_SAME_FLOAT(actual, expected) EXPECT_PRED_FORMAT2(SameFloat, actual, expected)
