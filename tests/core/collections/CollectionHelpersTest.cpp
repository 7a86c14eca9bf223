/*
 * Checks the list, array, enum and random helpers against small inputs with known answers. Much of
 * it concerns the edges: indexes below zero or past the end, empty collections, and whether a call
 * changes its argument or returns a new collection. Random results are tested by seeding
 * generators alike, or by drawing so often that a chance failure is practically impossible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/ArrayExtension.h"
#include "core/collections/EnumUtils.h"
#include "core/collections/IEnumerableExtensions.h"
#include "core/collections/ListExtension.h"
#include "core/collections/RandomUtils.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

using namespace Orvane::Tools::Extensions;
using platform::LogCapture;

namespace {

// Declared out of the order of its values and with gaps between them, so sorting by value differs
// from the order of declaration.
enum class Group { B = 2, A = 0, C = 5 };

}  // namespace

template <>
struct Orvane::Tools::Extensions::EnumMembers<Group> {
    // Lists the members as declared; putting them in order of value is left to EnumUtils, as its
    // test below expects.
    static constexpr std::array values{Group::B, Group::A, Group::C};
};

namespace {

TEST(ListExtension, LoopingAndPingPongAccessKeepTheirPatternOnBothSidesOfZero) {
    const std::vector<char> list = {'a', 'b', 'c'};
    std::string pingPong;
    std::string loop;
    // Ping-pong over three items repeats after six steps, a b c c b a, so this range shows a full
    // period on each side of zero. Index -1 gives 'a' there and 'c' when looping; the % operator
    // alone would leave a negative index.
    for (int i = -6; i <= 7; ++i) {
        pingPong += ListExtension::PingPongElement(list, i);
        loop += ListExtension::LoopElement(list, i);
    }
    //           -6 .. -1 | 0 .. 7
    EXPECT_EQ(pingPong,
              "abccba"
              "abccbaab");
    EXPECT_EQ(loop,
              "abcabc"
              "abcabcab");
    // The smallest int cannot be negated without overflow. It is -2147483648, which leaves 4 when
    // wrapped into 0 to 5, and position 4 of a b c c b a is 'b'.
    EXPECT_EQ(ListExtension::PingPongElement(list, std::numeric_limits<int>::min()), 'b');
    EXPECT_EQ(ListExtension::ClampElement(list, -4), 'a');
    EXPECT_EQ(ListExtension::ClampElement(list, 9), 'c');
    EXPECT_TRUE(ListExtension::IsInRange(list, 2));
    EXPECT_FALSE(ListExtension::IsInRange(list, 3));
    EXPECT_FALSE(ListExtension::IsInRange(list, -1));
}

TEST(ListExtension, ElementAccessOnAnEmptyListThrows) {
    const std::vector<int> empty;
    // With no element to return, these accessors throw, unlike the array helpers below, which give
    // a default value.
    EXPECT_THROW(ListExtension::RandomElement(empty), std::out_of_range);
    EXPECT_THROW(ListExtension::ClampElement(empty, 0), std::out_of_range);
    EXPECT_THROW(ListExtension::LoopElement(empty, 0), std::out_of_range);
    EXPECT_THROW(ListExtension::PingPongElement(empty, 0), std::out_of_range);
}

TEST(ListExtension, TextsAndFirstItems) {
    EXPECT_EQ(ListExtension::GetString(std::vector<std::string>{"a", "b", "c"}), "[3]: a,\n\tb,\n\tc\n");
    // A pointer is printed as the value it points to, and a null one as nothing, though it still
    // counts as an item.
    EXPECT_EQ(ListExtension::GetString(std::vector<std::shared_ptr<int>>{nullptr, std::make_shared<int>(4)}),
              "[2]: ,\n\t4\n");
    const std::vector<int> four = {1, 2, 3, 4};
    // Asking for more than there is gives the whole list and no error.
    EXPECT_EQ(ListExtension::GetFirstXItem(four, 10), four);
    EXPECT_EQ(ListExtension::GetFirstXItem(four, 2), (std::vector<int>{1, 2}));
    LogCapture capture;
    ListExtension::Print(four);
    ArrayExtension::Print(std::vector<bool>{true, false});
    EXPECT_TRUE(capture.Contains("[4]: 1,\n\t2,\n\t3,\n\t4\n"));
    // Arrays are printed on one line with commas, lists with a line break and a tab between items.
    EXPECT_TRUE(capture.Contains("[2]: True, False"));
}

TEST(ListExtension, ShufflesArePermutationsAndShufflesInARowDiffer) {
    // Thirty distinct values have 30! orders, so two fair shuffles agreeing by chance can be ruled
    // out.
    std::vector<int> list(30);
    for (int i = 0; i < 30; ++i) list[i] = i;
    const auto first = ListExtension::Shuffled(list);
    const auto second = ListExtension::Shuffled(list);
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), list.begin()));
    EXPECT_NE(ArrayExtension::Shuffled(list), ArrayExtension::Shuffled(list));

    // Each shuffle draws from its generator and moves it on, so every call compared gets a
    // generator of its own with the same seed. Equal seeds must give equal orders, for the copying
    // form and the one in place alike.
    platform::RandomGenerator a(1);
    platform::RandomGenerator b(1);
    EXPECT_EQ(ListExtension::Shuffled(list, &a), ListExtension::Shuffled(list, &b));
    std::vector<int> inPlace = list;
    platform::RandomGenerator c(1);
    ListExtension::Shuffle(inPlace, &c);
    platform::RandomGenerator d(1);
    EXPECT_EQ(inPlace, ListExtension::Shuffled(list, &d));
}

TEST(ArrayExtension, EmptyArraysGiveTheDefaultValue) {
    const std::vector<std::shared_ptr<int>> empty;
    EXPECT_EQ(ArrayExtension::First(empty), nullptr);
    EXPECT_EQ(ArrayExtension::Last(empty), nullptr);
    EXPECT_EQ(ArrayExtension::Random(empty), nullptr);
    const std::vector<int> three = {4, 5, 6};
    EXPECT_EQ(ArrayExtension::First(three), 4);
    EXPECT_EQ(ArrayExtension::Last(three), 6);
    std::set<int> drawn;
    // With even chances, a given value is missed by 100 draws with probability (2/3)^100, about 2
    // in 10^18.
    for (int i = 0; i < 100; ++i) drawn.insert(ArrayExtension::Random(three));
    EXPECT_EQ(drawn, (std::set<int>{4, 5, 6}));
}

TEST(IEnumerableExtensions, AddingRemovingAndReplacing) {
    const std::vector<int> bas = {1, 2};
    EXPECT_EQ(IEnumerableExtensions::Add(bas, 3), (std::vector<int>{1, 2, 3}));
    // Add returns a new list and leaves its argument as it was.
    EXPECT_EQ(bas, (std::vector<int>{1, 2}));

    std::vector<int> empty;
    // The same list is returned by reference, not a copy, even when there is nothing to remove.
    EXPECT_EQ(&IEnumerableExtensions::RemoveFilter<int>(empty, [](const int&) { return true; }), &empty);
    // For an empty list this 0 is not a usable index, so a caller has to check for emptiness
    // first.
    EXPECT_EQ(IEnumerableExtensions::GetRandomIndex(empty), 0);
    EXPECT_EQ(IEnumerableExtensions::GetRandomElement(empty), 0);

    std::vector<int> list = {1, 2, 3, 2, 4};
    IEnumerableExtensions::RemoveFilter<int>(list, [](const int& v) { return v == 2; });
    EXPECT_EQ(list, (std::vector<int>{1, 3, 4}));
    // The replacement also matches the filter, and is still not visited.
    IEnumerableExtensions::ReplaceFilter<int>(
        list, [](const int& v) { return v < 5; }, 0);
    EXPECT_EQ(list, (std::vector<int>{0, 0, 0}));
}

TEST(EnumUtils, MembersInOrderOfValueLoopingAndFlags) {
    EXPECT_EQ(EnumUtils::GetValues<Group>(), (std::vector<Group>{Group::A, Group::B, Group::C}));
    EXPECT_EQ(EnumUtils::GetEnumValues(Group::C), EnumUtils::GetValuesAsList<Group>());
    // The number is a position among the sorted members, not a member's value: 4 wraps to 1, which
    // is B, and -1 wraps to 2, which is C.
    EXPECT_EQ(EnumUtils::LoopElement<Group>(4), Group::B);
    EXPECT_EQ(EnumUtils::LoopElement<Group>(-1), Group::C);
    std::set<Group> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(EnumUtils::RandomElement<Group>());
    EXPECT_EQ(drawn.size(), 3u);

    struct Case {
        int me, flag;
        bool has;
    };
    // Each bit of the flag must be set. 6 is binary 110 and 3 is 011; they share one bit but not
    // the lowest, so the answer is false. A flag of 0 asks for no bits and is therefore always
    // present.
    for (const Case& c : {Case{6, 2, true}, Case{6, 3, false}, Case{6, 0, true}, Case{0, 0, true}, Case{1, 4, false}}) {
        EXPECT_EQ(EnumUtils::HasFlag(c.me, c.flag), c.has) << c.me << " " << c.flag;
    }
}

TEST(RandomUtils, ACertainRateAlwaysSucceeds) {
    int successes = 0;
    for (int i = 0; i < 1000; ++i) {
        // A rate of 1 must never fail, so each of the 1000 draws is checked, not their sum.
        EXPECT_TRUE(RandomUtils::RandomBool(1));
        successes += RandomUtils::RandomBool() ? 1 : 0;
    }
    // Without an argument the chance is taken to be one half. The standard deviation over 1000
    // draws is then about 16, so a margin of 100 is more than six of them.
    EXPECT_NEAR(successes, 500, 100);
}

}  // namespace
