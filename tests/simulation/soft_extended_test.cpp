// The software extended type on whatever CPU the tests run: its outcomes on
// the hand-picked cases and a seeded sample must hash to the x87's digest.

#include <gtest/gtest.h>

#include "tests/simulation/extended_digests.h"
#include "tests/simulation/extended_sample.h"

namespace {

class SoftExtendedDigest : public testing::TestWithParam<Operation> {};

TEST_P(SoftExtendedDigest, EqualsTheX87s) {
  EXPECT_EQ(SoftDigest(GetParam(), kDigestSeed, kDigestCount), PinnedDigest(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(SoftExtended, SoftExtendedDigest, testing::ValuesIn(kAllOperations),
                         [](const testing::TestParamInfo<Operation>& info) { return OperationName(info.param); });

}  // namespace
