/*
 * Pins down the results of the ListUtil templates on small literal lists, above all at the edges:
 * empty lists, out-of-range indexes, duplicates and ties. Tests of pure functions compare return
 * values, while those of in-place helpers change a local list and then look at it. The tests of
 * unseeded random draws first call InitState on the engine's random generator, whose state is
 * shared, so that a run can be repeated. The error path of RandomOne is observed through a
 * captured console.
 */
#include "framework/core/ListUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "support/ConsoleCapture.h"

namespace {

using ph::ListUtil;
using Ints = std::vector<int>;

// An index outside the list yields the default value of the element type, 0 for int and an empty
// string for std::string. INT_MIN and INT_MAX check that the range test holds at the extremes of
// int.
TEST(ListUtilTest, ElementAccessGivesTheDefaultOutsideTheList) {
    const Ints list{10, 20, 30};
    const struct {
        int index;
        int expected;
    } cases[] = {{-1, 0}, {0, 10}, {2, 30}, {3, 0}, {INT_MIN, 0}, {INT_MAX, 0}};
    for (const auto& c : cases) EXPECT_EQ(ListUtil::GetElement(list, c.index), c.expected) << c.index;
    EXPECT_EQ(ListUtil::GetElement(Ints{}, 0), 0);

    EXPECT_EQ(ListUtil::FirstOneOrDef(list), 10);
    EXPECT_EQ(ListUtil::LastOneOrDef(list), 30);
    EXPECT_EQ(ListUtil::FirstOneOrDef(std::vector<std::string>{}), "");
    EXPECT_EQ(ListUtil::LastOneOrDef(Ints{}), 0);
    EXPECT_TRUE(ListUtil::IsNullOrEmpty(Ints{}));
    EXPECT_FALSE(ListUtil::IsNullOrEmpty(list));
}

// The two-argument form builds a half-open range: (3, 6) gives 3, 4, 5, and an end at or below the
// start gives an empty list. The three-argument form repeats its first argument over a half-open
// index range, so (7, 2, 5) gives 5 - 2 = 3 copies of 7. INT_MAX can serve as an end because the
// end itself is left out.
TEST(ListUtilTest, IntegerLists) {
    const struct {
        Ints actual;
        Ints expected;
    } cases[] = {
        {ListUtil::CreateIntList(3, 6), {3, 4, 5}},
        {ListUtil::CreateIntList(-2, 1), {-2, -1, 0}},
        {ListUtil::CreateIntList(5, 5), {}},
        {ListUtil::CreateIntList(6, 3), {}},
        {ListUtil::CreateIntList(INT_MAX - 1, INT_MAX), {INT_MAX - 1}},
        {ListUtil::CreateIntList(7, 2, 5), {7, 7, 7}},
        {ListUtil::CreateIntList(7, 5, 2), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(ListUtilTest, MapFilterAndFoldKeepTheListOrder) {
    const Ints list{1, 2, 3, 4};
    EXPECT_EQ(ListUtil::MapList(list, [](int e) { return std::to_string(e * 10); }),
              (std::vector<std::string>{"10", "20", "30", "40"}));
    Ints seen;
    // MapList must also accept a callable that returns nothing; it then just visits the elements
    // in order, as ForEach does. The negated values from ForEach show in seen which call added
    // which entry.
    ListUtil::MapList(list, [&](int e) { seen.push_back(e); });
    ListUtil::ForEach(list, [&](int e) { seen.push_back(-e); });
    EXPECT_EQ(seen, (Ints{1, 2, 3, 4, -1, -2, -3, -4}));
    EXPECT_EQ(ListUtil::FilterList(list, [](int e) { return e % 2 == 0; }), (Ints{2, 4}));

    // Left folds: ((1 - 2) - 3) - 4, and from an accumulator.
    EXPECT_EQ(ListUtil::FoldList(list, [](int acc, int e) { return acc - e; }), -8);
    // The fold without an accumulator starts from the first element: starting from 0 would have
    // made the result above -10 instead of -8. With no first element it falls back to the default
    // value.
    EXPECT_EQ(ListUtil::FoldList(Ints{}, [](int acc, int e) { return acc - e; }), 0);
    // The accumulator may have another type than the elements; here ints are folded into a string.
    EXPECT_EQ(ListUtil::FoldList(list, std::string(">"),
                                 [](const std::string& acc, int e) { return acc + std::to_string(e); }),
              ">1234");
}

TEST(ListUtilTest, SetOperations) {
    const Ints l1{1, 2, 2, 3, 4};
    const Ints l2{4, 2, 9};
    // The result follows the order and the duplicates of the first list: both 2s stay and 4 comes
    // last, although l2 starts with 4.
    EXPECT_EQ(ListUtil::IntersectList(l1, l2), (Ints{2, 2, 4}));
    // Subtraction drops each occurrence of a listed value, so both 2s disappear, not just one.
    EXPECT_EQ(ListUtil::SubtractList(l1, l2), (Ints{1, 3}));
    EXPECT_EQ(ListUtil::SubtractList(l1, Ints{}), l1);

    Ints super{5, 1, 5, 2, 7};
    // Works in place and keeps what the second list also holds. 1 and 2 go, while both 5s stay in
    // their old positions.
    ListUtil::RemoveDifferenceSet(super, Ints{5, 7});
    EXPECT_EQ(super, (Ints{5, 5, 7}));

    // Only membership counts, not how often a value occurs: l1 has a single 1, yet asking for two
    // succeeds. An empty request is met even by an empty list.
    EXPECT_TRUE(ListUtil::IsContainAllElements(l1, Ints{4, 1, 1}));
    EXPECT_FALSE(ListUtil::IsContainAllElements(l1, Ints{4, 9}));
    EXPECT_TRUE(ListUtil::IsContainAllElements(Ints{}, Ints{}));

    Ints dst{1};
    ListUtil::AddElementsToList(dst, Ints{});
    ListUtil::AddElementsToList(dst, Ints{2, 3});
    EXPECT_EQ(dst, (Ints{1, 2, 3}));
}

TEST(ListUtilTest, SearchesAndCounts) {
    const Ints list{4, 7, 4, 9, 7};
    // FindAllIndexes returns positions rather than values, and takes either a value or a
    // predicate. The value 4 sits at positions 0 and 2.
    EXPECT_EQ(ListUtil::FindAllIndexes(list, 4), (Ints{0, 2}));
    EXPECT_EQ(ListUtil::FindAllIndexes(list, [](int e) { return e > 5; }), (Ints{1, 3, 4}));
    EXPECT_EQ(ListUtil::FindAllIndexes(list, 8), Ints{});
    // Find returns an index, with -1 for no match. The OrDefault searches below return the element
    // itself, so a result of 0 can mean either no match or a matching 0.
    EXPECT_EQ(ListUtil::Find(list, [](int e) { return e == 9; }), 3);
    EXPECT_EQ(ListUtil::Find(list, [](int e) { return e == 8; }), -1);
    EXPECT_EQ(ListUtil::FindFirstOrDefault(list, [](int e) { return e > 5; }), 7);
    EXPECT_EQ(ListUtil::FindLastOrDefault(list, [](int e) { return e < 7; }), 4);
    EXPECT_EQ(ListUtil::FindFirstOrDefault(list, [](int e) { return e > 100; }), 0);
    EXPECT_EQ(ListUtil::GetElementCount(list, 7), 2);
    EXPECT_EQ(ListUtil::GetElementCount(list, [](int e) { return e != 7; }), 3);
    EXPECT_EQ(ListUtil::CountElements(list, [](int e) { return e > 100; }), 0);
    EXPECT_TRUE(ListUtil::IsContainElement(list, 9));
    EXPECT_FALSE(ListUtil::IsContainElement(list, 5));

    Ints filled{1, 2, 3};
    // Overwrites the existing elements and leaves the size alone.
    ListUtil::FillElements(filled, 8);
    EXPECT_EQ(filled, (Ints{8, 8, 8}));
}

TEST(ListUtilTest, WholeListPredicatesOnEmptyAndShortLists) {
    const auto positive = [](int e) { return e > 0; };
    // An empty list does not count as all the same, whereas IsAllElementsSatisfied below is true
    // for an empty list. Callers have to treat the two differently.
    EXPECT_FALSE(ListUtil::IsAllElementsSame(Ints{}));
    EXPECT_TRUE(ListUtil::IsAllElementsSame(Ints{3}));
    EXPECT_TRUE(ListUtil::IsAllElementsSame(Ints{3, 3, 3}));
    EXPECT_FALSE(ListUtil::IsAllElementsSame(Ints{3, 3, 4}));
    EXPECT_TRUE(ListUtil::IsAllElementsSatisfied(Ints{}, positive));
    EXPECT_FALSE(ListUtil::IsAllElementsSatisfied(Ints{1, -1}, positive));
    EXPECT_FALSE(ListUtil::IsAnyElementSatisfied(Ints{}, positive));
    EXPECT_TRUE(ListUtil::IsAnyElementSatisfied(Ints{-1, 1}, positive));
    EXPECT_TRUE(ListUtil::IsEqualLists(Ints{}, Ints{}));
    EXPECT_TRUE(ListUtil::IsEqualLists(Ints{1, 2}, Ints{1, 2}));
    // Equality is by position, so a reordered list differs, and so does one that merely starts
    // with the same elements.
    EXPECT_FALSE(ListUtil::IsEqualLists(Ints{1, 2}, Ints{2, 1}));
    EXPECT_FALSE(ListUtil::IsEqualLists(Ints{1, 2}, Ints{1, 2, 3}));
}

// Ordered by name only, equal only with the same name and build.
struct Version {
    std::string name;
    int build = 0;
    // Versions that share a name are equivalent here even when their builds differ, so a helper
    // using <=> and one using == give different answers for the same pair.
    std::weak_ordering operator<=>(const Version& o) const { return name <=> o.name; }
    bool operator==(const Version& o) const { return name == o.name && build == o.build; }
};

// Index search, counting, IsAllElementsSame and IsEqualLists go by ordering, while
// IsContainElement and SubtractList go by ==. Swapping one comparison for the other inside
// ListUtil would change results for types like Version.
TEST(ListUtilTest, SameMeansEqualInOrderingAndContainsMeansEqual) {
    const std::vector<Version> list{{"a", 1}, {"b", 1}, {"a", 2}};
    const Version a9{"a", 9};
    // Build 9 is not in the list, but the name alone matches the entries at 0 and 2.
    EXPECT_EQ(ListUtil::FindAllIndexes(list, a9), (Ints{0, 2}));
    EXPECT_EQ(ListUtil::GetElementCount(list, a9), 2);
    EXPECT_TRUE(ListUtil::IsAllElementsSame(std::vector<Version>{{"a", 1}, {"a", 2}}));
    EXPECT_TRUE(ListUtil::IsEqualLists(std::vector<Version>{{"a", 1}}, std::vector<Version>{{"a", 2}}));
    EXPECT_FALSE(ListUtil::IsContainElement(list, a9));
    EXPECT_TRUE(ListUtil::IsContainElement(list, Version{"a", 2}));
    // No entry equals a9 in both name and build, so nothing is subtracted and all three remain.
    EXPECT_EQ(ListUtil::SubtractList(list, std::vector<Version>{a9}).size(), 3u);
}

// The id records the position in the literal list, which lets a test tell apart items whose keys
// tie.
struct Item {
    int key;
    int id;
};

TEST(ListUtilTest, MaxAndMinKeepTheFirstOfEqualItems) {
    // The comparator returns a negative, zero or positive number. Plain subtraction cannot
    // overflow with keys this small.
    const auto byKey = [](const Item& a, const Item& b) { return a.key - b.key; };
    // Items 1 and 2 tie at key 5 and the earlier one wins, so a later item has to be strictly
    // greater to replace the current best. FindMinItem follows the same rule with strictly
    // smaller.
    EXPECT_EQ(ListUtil::FindMaxItem(std::vector<Item>{{3, 0}, {5, 1}, {5, 2}}, byKey).id, 1);
    EXPECT_EQ(ListUtil::FindMaxItem(std::vector<Item>{{5, 0}, {3, 1}, {5, 2}}, byKey).id, 0);
    EXPECT_EQ(ListUtil::FindMinItem(std::vector<Item>{{5, 0}, {3, 1}, {3, 2}}, byKey).id, 1);
    EXPECT_EQ(ListUtil::FindMinItem(std::vector<Item>{{1, 0}, {3, 1}, {1, 2}}, byKey).id, 0);
    // An empty list gives a default Item. Its fields have no initialisers of their own, so the
    // expected 0 depends on value-initialisation.
    EXPECT_EQ(ListUtil::FindMaxItem(std::vector<Item>{}, byKey).id, 0);
    EXPECT_EQ(ListUtil::FindMaxItem(Ints{2, 9, 4}, [](int a, int b) { return a < b   ? -1
                                                                             : a > b ? 1
                                                                                     : 0; }),
              9);
}

TEST(ListUtilTest, RemoveAllNullDropsOnlyAbsentElements) {
    int x = 1;
    int y = 2;
    std::vector<int*> pointers{nullptr, &x, nullptr, &y, nullptr};
    ListUtil::RemoveAllNull(pointers);
    EXPECT_EQ(pointers, (std::vector<int*>{&x, &y}));

    // An optional holding 0 is present and must survive; only nullopt counts as absent. Testing
    // the contained number instead would lose the 0.
    std::vector<std::optional<int>> optionals{0, std::nullopt, 3};
    ListUtil::RemoveAllNull(optionals);
    EXPECT_EQ(optionals, (std::vector<std::optional<int>>{0, 3}));

    std::vector<std::shared_ptr<int>> shared{nullptr, std::make_shared<int>(4)};
    ListUtil::RemoveAllNull(shared);
    // Stops the test on a wrong size, since the next line dereferences the first element.
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(*shared[0], 4);
}

TEST(ListUtilTest, RandomDrawsStayInsideTheList) {
    const Ints list{3, 5, 8};
    engine::Random::InitState(7);
    std::set<int> drawn;
    std::set<int> drawnOnce;
    // With three elements, 300 draws leave practically no chance of missing one, so the sets check
    // both that each element can be drawn and that nothing else is.
    for (int i = 0; i < 300; ++i) {
        drawn.insert(ListUtil::Random(list));
        drawnOnce.insert(ListUtil::RandomOne(list));
    }
    EXPECT_EQ(drawn, (std::set<int>{3, 5, 8}));
    EXPECT_EQ(drawnOnce, (std::set<int>{3, 5, 8}));
    EXPECT_EQ(ListUtil::Random(Ints{}), 0);
}

TEST(ListUtilTest, RandomOneOfAnEmptyListReportsAndGivesTheDefault) {
    test_support::ConsoleCapture console;
    console.ExpectErrors(2);
    EXPECT_EQ(ListUtil::RandomOne(std::vector<std::string>{}), "");
    // The second argument is a seed, not a fallback: an empty list still gives 0, not 42. The
    // seeded form reports the same error as the unseeded one, which makes up the two expected
    // errors.
    EXPECT_EQ(ListUtil::RandomOne(Ints{}, 42), 0);
    const auto lines = console.Lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_EQ(line.text, "list is null or empty");
    }
}

TEST(ListUtilTest, SeededRandomOneRepeatsForTheSameSeed) {
    const Ints list{10, 11, 12, 13, 14, 15, 16};
    std::set<int> seen;
    // The range includes negative seeds and zero. Each seed is used twice in a row, so the pick
    // may depend only on the list and the seed.
    for (int seed = -20; seed < 20; ++seed) {
        const int first = ListUtil::RandomOne(list, seed);
        EXPECT_EQ(ListUtil::RandomOne(list, seed), first) << seed;
        seen.insert(first);
    }
    // Asks for at least 4 of the 7 elements over 40 seeds, which rules out a constant pick without
    // demanding an even spread.
    EXPECT_GT(seen.size(), 3u) << "different seeds should pick different elements";
}

// The arguments are the list, the value to avoid and the result for an empty list. A draw that
// hits the avoided value moves to the next position once, without drawing again.
TEST(ListUtilTest, RandomOneAvoidMovesOnOnceAndWraps) {
    engine::Random::InitState(11);
    EXPECT_EQ(ListUtil::RandomOneAvoid(Ints{}, 1, -1), -1);
    // Repeats so that both kinds of draw occur: those that hit the avoided value and those that
    // miss it.
    for (int i = 0; i < 50; ++i) {
        // In a list of one the single step wraps back to the same element, so the avoided value is
        // returned after all.
        EXPECT_EQ(ListUtil::RandomOneAvoid(Ints{1}, 1, -1), 1);
        EXPECT_EQ(ListUtil::RandomOneAvoid(Ints{1, 2}, 1, -1), 2);
        // The last element is avoided by wrapping to the first.
        EXPECT_NE(ListUtil::RandomOneAvoid(Ints{1, 2, 3}, 3, -1), 3);
    }
}

}  // namespace
