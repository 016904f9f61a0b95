/*
 * Pins down the rules of the core containers and of seeded random numbers. The cases look at what
 * is easily broken: references to dead objects, the order and independence of maps, type tests
 * without conversion, and runs that must repeat. Only the random test needs the world fixture,
 * whose Restart begins the run again.
 */
#include <array>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Value.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

struct Tool {
    int weight = 0;
};

struct Labelled {
    std::string label;
};

// Tool is the second base, so it usually lies at an offset within a Marker; reading a Marker as a
// Tool has to allow for that.
struct Marker : Labelled, Tool {};

TEST(Ref, StaysEmptyWhenItsSlotIsReused) {
    auto first = std::make_unique<Referable>();
    const Ref<Referable> stale = first.get();
    // The second object may take over the place that this frees, and the old reference must not
    // then find it.
    first.reset();
    Referable second;
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_THROW(*stale, std::logic_error);
    EXPECT_EQ(Ref(&second).Get(), &second);
}

TEST(OrderedMap, KeepsInsertionOrderThroughGrowthAndRemoval) {
    OrderedMap<int> map;
    for (int i = 20; i > 0; --i) map[std::to_string(i)] = i;
    for (int i = 19; i > 2; --i) EXPECT_TRUE(map.Remove(std::to_string(i)));
    // 20, 2 and 1 are left by now. Writing to a key that is present keeps its place, while 7 was
    // removed and so returns at the end.
    map["20"] = 0;
    map["7"] = 7;
    EXPECT_THAT(std::vector(map.begin(), map.end()),
                ElementsAre(Pair("20", 0), Pair("2", 2), Pair("1", 1), Pair("7", 7)));
    EXPECT_THAT(map.Find("1"), Pointee(1));
    EXPECT_EQ(map.Get("7", -1), 7);
    EXPECT_EQ(map.Get("8", -1), -1);
    EXPECT_FALSE(map.Remove("8"));
}

TEST(OrderedMap, ACopyFindsItsOwnEntriesWhateverBecomesOfTheOriginal) {
    for (const int size : {3, 20}) { // Searched directly, and through an index.
        OrderedMap<int> original;
        for (int i = 0; i < size; ++i) original[std::to_string(i)] = i;
        const OrderedMap<int> copy = original;
        OrderedMap<int> assigned;
        // Gives the target entries of its own, which the assignment must drop rather than merge.
        for (int i = 0; i < 12; ++i) assigned["stale" + std::to_string(i)] = -1;
        assigned = original;

        // Removing and adding the key again changes both its value and its place, so a copy that
        // still relied on the original would show it.
        original.Remove("1");
        original["1"] = 100;
        original.Clear();
        original["extra"] = 1;
        for (const OrderedMap<int>* map : std::array<const OrderedMap<int>*, 2>{&copy, &assigned}) {
            EXPECT_EQ(map->size(), static_cast<std::size_t>(size));
            for (int i = 0; i < size; ++i) EXPECT_EQ(map->Get(std::to_string(i), -1), i) << size << " " << i;
            EXPECT_FALSE(map->Contains("extra"));
            EXPECT_FALSE(map->Contains("stale3"));
        }
        EXPECT_THAT(std::vector(original.begin(), original.end()), ElementsAre(Pair("extra", 1)));
    }
}

TEST(Value, ReadsAsItsOwnTypeOrABaseAndIsNeverConverted) {
    EXPECT_EQ(Value(3).As<float>(), nullptr);
    // Text that reads "True" is not a bool, so the fallback is returned.
    EXPECT_EQ(Value("True").Or(false), false);
    EXPECT_EQ(Value(true).ToText(), "True");
    EXPECT_EQ(Value().GetType(), nullptr);

    const Value marker = Marker{{"black"}, {12}};
    EXPECT_EQ(marker.GetType()->Name(), "Marker");
    EXPECT_THAT(marker.As<Tool>(), Pointee(Field(&Tool::weight, 12)));
    // Acceptance runs from derived to base only: a plain Tool is not a Marker.
    EXPECT_FALSE(ValueType::Of<Marker>().Accepts(Tool{}));
}

using RandomTest = WorldTest;

TEST_F(RandomTest, TheSameSeedGivesTheSameRun) {
    // Must be the first draw of the run, since it is compared with the first one after Restart.
    const std::string first = Random::Guid();
    EXPECT_THAT(first, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Random::Guid(), first);
    Restart();
    EXPECT_EQ(Random::Guid(), first);

    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(Random::Int(-1, 2));
    // The upper bound is left out of the draw, but an empty range, as from 5 to 5, gives its lower
    // bound.
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Int(5, 5), 5);
}

} // namespace
} // namespace Tests
