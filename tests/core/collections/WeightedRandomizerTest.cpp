/*
 * Adds weighted entries to a pool and checks that a draw picks each in proportion to its weight,
 * skips zero weights and refuses pools that hold nothing to draw. The draw is compared with a
 * plain walk over the entries, using two generators of one seed so that both see the same dice.
 * Other tests cover a generator passed by the caller, rescaling of the weights and the errors for
 * bad input.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/WeightedRandomizer.h"
#include "platform/random/Random.h"
#include "platform/random/RandomGenerator.h"

using Orvane::Tools::Class::WeightedRandomizer;
using platform::RandomGenerator;

namespace {

TEST(WeightedRandomizer, DrawsInProportionToTheWeights) {
    platform::Random::Seed(7);
    WeightedRandomizer<std::string> pool(1, "A");
    pool.Add(3, "B");
    pool.Add({0, "never"});
    std::map<std::string, int> drawn;
    for (int i = 0; i < 40000; ++i) ++drawn[pool.RandomElement()];
    EXPECT_EQ(drawn.count("never"), 0u);
    // Of 40000 draws about 10000 should be A and 30000 B. The seed is fixed, so the tolerance does
    // not make the test pass on some runs and fail on others.
    EXPECT_NEAR(double(drawn["B"]) / drawn["A"], 3.0, 0.15);
}

// The same walk the draw stands for: subtract each weight from the dice until one is larger.
template <class T>
const T& WalkedDraw(const WeightedRandomizer<T>& pool, double dice) {
    // Rounding can leave the dice a trace too large at the end of the walk; the last entry with
    // weight is then the answer. The pool must hold at least one positive weight.
    const T* last = nullptr;
    for (const auto& entry : pool) {
        if (dice < entry.Weight) return entry.Item;
        dice -= entry.Weight;
        if (entry.Weight > 0) last = &entry.Item;
    }
    return *last;
}

TEST(WeightedRandomizer, PicksWhatTheWalkOverTheEntriesPicks) {
    WeightedRandomizer<int> pool;
    // The zeros at the start, middle and end check that weightless entries are stepped over. The
    // sum is 11: a dice of 7.5 drops to 5.5 after item 1, to 0.5 after item 4, and picks item 5.
    const double weights[] = {0, 2, 0, 0, 5, 1, 0, 3, 0};
    for (int i = 0; i < int(std::size(weights)); ++i) pool.Add(weights[i], i);
    RandomGenerator forDraw(99);
    RandomGenerator forDice(99);
    for (int i = 0; i < 20000; ++i) {
        // Both generators start from one seed, and this works only while RandomDice and
        // RandomElement take the same amount from theirs on each call.
        const double dice = pool.RandomDice(&forDice);
        ASSERT_EQ(pool.RandomElement(&forDraw), WalkedDraw(pool, dice)) << dice;
    }
}

TEST(WeightedRandomizer, AGivenGeneratorRepeatsItsDrawsAndLeavesTheGlobalOneAlone) {
    platform::Random::Seed(3);
    // The number is read from a copy, so the global generator does not advance and must still
    // return it at the end.
    const uint64_t globalNext = RandomGenerator(platform::Random::Generator()).NextUInt64();
    WeightedRandomizer<int> pool;
    for (int i = 0; i < 10; ++i) pool.Add(i + 1, i);
    RandomGenerator a(5);
    RandomGenerator b(5);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(pool.RandomElement(&a), pool.RandomElement(&b));
    EXPECT_EQ(platform::Random::Generator().NextUInt64(), globalNext);
}

TEST(WeightedRandomizer, NormalizeRescalesWithoutChangingTheOdds) {
    WeightedRandomizer<char> pool(1, 'A');
    pool.Add(3, 'B');
    pool.Normalize();
    std::vector<double> weights;
    for (const auto& entry : pool) weights.push_back(entry.Weight);
    // The sum is 4, and 1/4 and 3/4 are exact in binary, so the weights can be compared without a
    // tolerance.
    EXPECT_EQ(weights, (std::vector<double>{0.25, 0.75}));
    EXPECT_FLOAT_EQ(pool.GetWeightsSum(), 1.0f);
}

TEST(WeightedRandomizer, NormalizeLeavesAPoolOfZeroWeightsAsItIsAndItStillCannotDraw) {
    WeightedRandomizer<char> pool(0, 'A');
    pool.Add(0, 'B');
    pool.Normalize();
    // Dividing by a sum of zero would turn the weights into NaN, so they have to stay 0.
    for (const auto& entry : pool) EXPECT_EQ(entry.Weight, 0.0) << entry.Item;
    EXPECT_EQ(pool.GetWeightsSum(), 0.0f);
    try {
        pool.RandomElement();
        FAIL() << "drew from a pool without weight";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "This code is unreachable");
    }
    // Nothing was spoilt: an entry added later is the one drawn.
    pool.Add(2, 'C');
    // A and B still weigh nothing, so whatever the dice, C is the pick.
    RandomGenerator random(1);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pool.RandomElement(&random), 'C');
    EXPECT_EQ(pool.RandomElement(), 'C');
}

TEST(WeightedRandomizer, RefusesBadWeightsAndPoolsItCannotDrawFrom) {
    WeightedRandomizer<int> pool;
    try {
        pool.RandomElement();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot call next on a empty pool !");
    }
    EXPECT_THROW(pool.Add(-1, 1), std::invalid_argument);
    EXPECT_THROW(pool.Add(std::nan(""), 1), std::invalid_argument);
    EXPECT_THROW(pool.Add(HUGE_VAL, 1), std::invalid_argument);
    // Zero is an accepted weight, unlike the three above, but a pool of zeros alone fails at the
    // draw, with another message than an empty pool.
    pool.Add(0, 1);
    pool.Add(0, 2);
    try {
        pool.RandomElement();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "This code is unreachable");
    }
}

}  // namespace
