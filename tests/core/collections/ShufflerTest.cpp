/*
 * Draws from shuffled bags and checks what holds whatever the order: a bag is filled with the
 * items, handed out until it is empty, then filled again without the item that ended it. Where the
 * exact order matters, a test seeds the shared generator or hands over one of its own, so a
 * failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/Shuffler.h"
#include "platform/random/Random.h"

using Orvane::Tools::Class::Shuffler;

namespace {

TEST(Shuffler, NoItemComesTwiceInARowAcrossRefills) {
    platform::Random::Seed(11);
    Shuffler<std::string> shuffler({"A", "B", "C"});
    std::vector<std::string> drawn;
    for (int i = 0; i < 3000; ++i) drawn.push_back(shuffler.GetNext());
    // The first bag holds all three; every later one the two that did not end the bag before.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.begin() + 3).size(), 3u);
    for (size_t i = 1; i < drawn.size(); ++i) ASSERT_NE(drawn[i], drawn[i - 1]) << i;
    // Three items share 3000 draws, about 1000 each; 900 leaves room for chance but still catches
    // an item that refills neglect.
    for (const char* item : {"A", "B", "C"}) EXPECT_GT(std::count(drawn.begin(), drawn.end(), item), 900);
}

// A refill leaves out the item that ended the last bag, so with two items it holds just the other
// one: A B, then A, then B. Chance decides the first bag alone, hence two accepted strings.
TEST(Shuffler, TwoItemsAlternateAfterTheFirstBagAndOneItemRepeats) {
    Shuffler<char> two({'A', 'B'});
    std::string drawn;
    for (int i = 0; i < 10; ++i) drawn += two.GetNext();
    EXPECT_TRUE(drawn == "ABABABABAB" || drawn == "BABABABABA") << drawn;

    // Leaving out the last item would empty this bag for good, so a single item has to repeat.
    Shuffler<char> one({'A'});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(one.GetNext(), 'A');
}

TEST(Shuffler, AddJoinsAtTheNextRefillAndAddRangeOnlyTheCurrentBag) {
    Shuffler<int> shuffler({1, 2});
    // The bag is filled first, so both additions meet a bag already in use. It counts 1, 2 and 7,
    // while 3 waits for the refill.
    shuffler.PopulatePool();
    shuffler.AddRange({7});
    shuffler.Add(3);
    EXPECT_EQ(shuffler.PoolCount(), 3u);
    std::set<int> firstBag;
    while (!shuffler.IsPoolEmpty()) firstBag.insert(shuffler.GetNext());
    EXPECT_EQ(firstBag, (std::set<int>{1, 2, 7}));
    std::set<int> later;
    for (int i = 0; i < 40; ++i) later.insert(shuffler.GetNext());
    EXPECT_EQ(later, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(shuffler.GetAllPossibleValues().size(), 3u);
}

TEST(Shuffler, EnumeratingHandsOutTheRestOfTheBag) {
    Shuffler<int> shuffler({1, 2, 3, 4});
    shuffler.GetNext();
    // Iterating draws: copying the range into a vector empties the bag, and its last element is
    // the item that ended it.
    std::vector<int> rest(shuffler.begin(), shuffler.end());
    EXPECT_EQ(rest.size(), 3u);
    EXPECT_TRUE(shuffler.IsPoolEmpty());
    std::vector<int> next(shuffler.begin(), shuffler.end());
    EXPECT_EQ(next.size(), 3u);  // refilled without the item that ended the bag
    EXPECT_EQ(std::find(next.begin(), next.end(), rest.back()), next.end());
}

TEST(Shuffler, AnEmptyShufflerRefusesToDraw) {
    Shuffler<int> shuffler;
    try {
        shuffler.GetNext();
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "List of elements is empty !");
    }
}

TEST(Shuffler, ShufflersMadeTogetherDrawApartAndAFixedSeedRepeatsARun) {
    std::vector<int> items(20);
    for (int i = 0; i < 20; ++i) items[i] = i;
    // Both shufflers are built inside the run, so its result depends on the state of the shared
    // generator alone.
    auto run = [&items] {
        Shuffler<int> first(items);
        Shuffler<int> second(items);
        std::vector<int> a;
        std::vector<int> b;
        for (int i = 0; i < 20; ++i) {
            a.push_back(first.GetNext());
            b.push_back(second.GetNext());
        }
        return std::make_pair(a, b);
    };
    platform::Random::Seed(42);
    const auto once = run();
    EXPECT_NE(once.first, once.second);
    platform::Random::Seed(42);
    EXPECT_EQ(run(), once);

    platform::RandomGenerator given(8);
    platform::RandomGenerator same(8);
    Shuffler<int> withGiven(items, &given);
    Shuffler<int> withSame(items);
    withSame.SetRandom(&same);
    // Forty draws go past two refills (20 items, then 19), so the generators must also stay in
    // step while refilling.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(withGiven.GetNext(), withSame.GetNext());
}

}  // namespace
