/*
 * Exercises a keyed store that remembers, besides each value, its type, who wrote it, who read it
 * and when it was last accessed. Writes pass through SetData, which may refuse a value, narrow the
 * key's type or evict older entries; reads through GetData add the reader and refresh the access
 * order. The tests make such calls in a chosen order and then inspect the events, the log and the
 * keys that are left.
 */
#include "Runtime/Tasks/DataStore/SequenceDataManager.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

struct Tool {};
// The default of 80 differs from the 120 stored and the 40 used as a fallback below, so a read
// that merely built a new Sander would be noticed.
struct Sander : Tool {
    int grit = 80;
};

struct SequenceDataManagerTest : WorldTest {
    ORV::SequenceDataManager& store = Add<ORV::SequenceDataManager>();
};

// The key is registered for Tool, refuses a string and accepts a Sander, after which Sander is the
// expected type and a plain Tool is refused. With enforcement off the string is stored with a
// warning, so a typed read falls back to the given 40.
TEST_F(SequenceDataManagerTest, AKeysTypeIsEnforcedAndNarrowsToWhatIsStored) {
    auto refused = Record(store.onDataValidationFailed);
    store.RegisterDataType("tool", &ValueType::Of<Tool>());
    store.SetData("tool", "hammer");
    EXPECT_FALSE(store.HasData("tool"));
    store.SetData("tool", Sander{{}, 120});
    EXPECT_EQ(store.GetData<Sander>("tool").grit, 120);
    // An empty value is accepted for a typed key and does not loosen its type, as the refusal of
    // the next line shows.
    store.SetData("tool", {});
    store.SetData("tool", Tool{});
    EXPECT_THAT(refused.Values(),
                ElementsAre(FieldsAre("tool", "Type mismatch for key 'tool': expected Tool, got string"),
                            FieldsAre("tool", "Type mismatch for key 'tool': expected Sander, got Tool")));

    store.enforceDataTypes = false;
    store.SetData("tool", "hammer");
    store.SetData("", 1);
    EXPECT_EQ(store.GetData<Sander>("tool", {{}, 40}).grit, 40);
    EXPECT_THAT(Warnings(), ElementsAre("Cannot set data with null or empty key",
                                        "Data type mismatch for key 'tool': expected Sander, got string"));
}

TEST_F(SequenceDataManagerTest, ItKnowsWhoWroteAndWhoRead) {
    auto retrieved = Record(store.onDataRetrieved);
    store.SetData("ratio", 2.5f, "weigh");
    store.SetData("mass", 40, "weigh");
    store.SetData("ratio", 2.0f, "weigh");
    store.SetData("blank", {});
    for (auto [key, reader] : {std::pair{"mass", "log"}, {"ratio", "mix"}, {"mass", "mix"}, {"blank", "cure"}})
        store.GetData(key, reader);

    // Four reads, three events: the key "blank" exists but holds no value, so reading it counts as
    // not found and does not make "cure" a consumer.
    EXPECT_EQ(retrieved.Count(), 3);
    EXPECT_THAT(store.GetDataProducedByTask("weigh"), ElementsAre("ratio", "mass"));
    EXPECT_THAT(store.GetDataConsumedByTask("cure"), IsEmpty());
    // Keys are walked in the order they were written: ratio brings mix, then mass brings log and
    // mix again, which is listed once.
    EXPECT_THAT(store.GetDependentTasks("weigh"), ElementsAre("mix", "log"));
    // Here the existence of the key is enough, so "blank" is not reported as missing although it
    // holds no value.
    EXPECT_THAT(store.ValidateRequiredData({"heat", "blank", ""}), ElementsAre("heat", ""));
    EXPECT_THAT(store.GetDataFlowInfo("ratio")->ToText(), StartsWith("Data 'ratio': 1 producers, 1 consumers, last"));
    EXPECT_EQ(store.GetDataFlowInfo("blank")->metadata->description, "Data produced by unknown task");
    EXPECT_THAT(Logged(),
                IsSupersetOf({"Set data: blank =  (type: null, producer: unknown)",
                              "Retrieved data: mass = 40 (consumer: log)", "Data not found: blank (consumer: cure)"}));
}

// A quarter of 8 is 2. One frame after the filling, h is read and f is overwritten, which makes
// both recent, so g and e go as the oldest of the rest. Overwriting f in the full store evicts
// nothing, and after the new key 8 - 2 + 1 = 7 entries remain.
TEST_F(SequenceDataManagerTest, ANewKeyInAFullStoreEvictsTheLeastRecentlyAccessedQuarter) {
    store.maxDataEntries = 8;
    auto removed = Record(store.onDataRemoved);
    for (const char* key : {"h", "g", "f", "e", "d", "c", "b", "a"}) store.SetData(key, 1);
    Step();
    store.GetData("h");
    store.SetData("f", 2);
    EXPECT_EQ(store.GetStorageStats().UsagePercentage(), 1);
    store.SetData("new", 1);
    EXPECT_THAT(removed.Values(), ElementsAre("g", "e"));

    const auto stats = store.GetStorageStats();
    EXPECT_TRUE((stats.typeBreakdown == OrderedMap<int>{{"int", 7}}));
    EXPECT_NEAR(stats.newestEntry - stats.oldestEntry, kFrame, 1e-4);
}

// No frame passes here, so access times cannot tell the keys apart. Reading h and writing g moves
// both to the back of the order, which leaves f and e in front.
TEST_F(SequenceDataManagerTest, WithinOneFrameTheOrderOfAccessDecidesWhatIsEvicted) {
    store.maxDataEntries = 8;
    auto removed = Record(store.onDataRemoved);
    for (const char* key : {"h", "g", "f", "e", "d", "c", "b", "a"}) store.SetData(key, 1);
    store.GetData("h");
    store.SetData("g", 2);
    store.SetData("new", 1);
    EXPECT_THAT(removed.Values(), ElementsAre("f", "e"));
}

TEST_F(SequenceDataManagerTest, ASnapshotRestoresValuesAndMetadataButNoHistory) {
    for (const char* key : {"d", "c", "b", "a"}) store.SetData(key, 1, "weigh");
    const auto snapshot = store.CreateSnapshot();
    store.SetData("d", 2);
    store.SetData("later", 3);
    store.RestoreFromSnapshot(snapshot);
    // Restoring an empty snapshot must leave the store as it was; the checks below still find "d".
    store.RestoreFromSnapshot({});

    const auto restored = store.GetDataFlowInfo("d");
    EXPECT_EQ(restored->currentValue.Or(0), 1);
    EXPECT_EQ(restored->metadata->description, "Data produced by weigh");
    EXPECT_THAT(restored->producers, IsEmpty());
    // Access times are not part of a snapshot, so a restored key counts as never accessed.
    EXPECT_EQ(restored->lastAccessed, DateTime::Earliest());

    store.maxDataEntries = 4;
    store.GetData("b");
    store.SetData("new", 1);
    EXPECT_THAT(store.GetAllKeys(), ElementsAre("d", "c", "a", "new"));
}

} // namespace
} // namespace Tests
