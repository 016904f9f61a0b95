/*
 * Checks a latch of named conditions by turning its events into one string, so that a single
 * comparison covers which events fired, with what arguments and in which order. AddLatch builds
 * the latch and subscribes to its events; Heard returns what has gathered since it was last called
 * and empties the string.
 */
#include "Runtime/Interaction/Triggers/CombinedObjectTrigger.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using Latch = ORV::CombinedObjectTrigger;

class CombinedObjectTriggerTest : public WorldTest {
protected:
    Latch& AddLatch(const std::vector<std::string>& names, const std::vector<bool>& states = {}) {
        auto& latch = Add<Latch>([&](Latch& it) {
            it.conditionNames = names;
            it.conditionStates = states;
        });
        latch.OnConditionChanged.Add(this,
                                     [this](const auto& name, bool on) { heard += Format("{0}={1} ", name, on); });
        latch.OnSetAnyTrue.Add(this, [this](const auto& name) { heard += "+" + name + " "; });
        latch.OnSetAnyFalse.Add(this, [this](const auto& name) { heard += "-" + name + " "; });
        latch.OnCompleteTrue.Add(this, [this] { heard += "complete "; });
        latch.OnCompleteFalse.Add(this, [this] { heard += "incomplete "; });
        return latch;
    }

    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(CombinedObjectTriggerTest, ChangesAreReportedInOrderAndInTheCallersSpelling) {
    Latch& latch = AddLatch({"a", "b"});
    latch.SetTrue("A");
    // The condition is already true by now: the call succeeds but raises no event.
    EXPECT_TRUE(latch.TrySetTrue("a"));
    EXPECT_EQ(Heard(), "A=True +A ");
    EXPECT_THAT(latch.GetFalseConditionNames(), ElementsAre("b"));
    latch.Toggle("b");
    EXPECT_EQ(Heard(), "b=True +b complete ");
    latch.SetFalse("a");
    EXPECT_EQ(Heard(), "a=False -a incomplete ");

    latch.autoResetOnComplete = true;
    // Only a is still false, so it alone is reported as set. Completion then resets both
    // conditions, and incomplete is raised once, after both resets.
    latch.SetAllConditionsTrue();
    EXPECT_EQ(Heard(), "a=True +a complete a=False -a b=False -b incomplete ");
    EXPECT_THAT(Logged(), IsSupersetOf({"[CombinedObjectTrigger] Set condition 'A' to True",
                                        "[CombinedObjectTrigger] Reset condition 'b' to false"}));
}

TEST_F(CombinedObjectTriggerTest, OnlyALatchAuthoredAllTrueCompletesAtTheStart) {
    EXPECT_EQ(AddLatch({}).GetCompletionPercentage(), 0);
    // Missing states are filled with false, and a state without a name gets one made from its
    // index.
    EXPECT_THAT(AddLatch({"a", "b", "c"}, {true}).conditionStates, ElementsAre(true, false, false));
    EXPECT_THAT(AddLatch({"a"}, {true, true}).conditionNames, ElementsAre("a", "Condition_1"));
    // All three latches write to one string, so the single "complete" is the third one's, the only
    // latch with every state true. An empty latch does not count as complete.
    Step();
    EXPECT_EQ(Heard(), "complete ");
}

TEST_F(CombinedObjectTriggerTest, DuplicateAndUnknownNamesAreWarnedAbout) {
    // The repeats of a yield one warning between them, and the empty entry cannot be found by an
    // empty name. With logging of state changes off, the last call adds no warning.
    Latch& latch = AddLatch({"a", "A", "a", "a", ""});
    EXPECT_FALSE(latch.TrySetTrue(""));
    EXPECT_FALSE(latch.TryToggle("z"));
    latch.logStateChanges = false;
    latch.SetFalse("z");
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("Duplicate condition name found: 'a'."),
                                        "[CombinedObjectTrigger] Condition '' not found in condition list",
                                        "[CombinedObjectTrigger] Cannot toggle unknown condition: z"));
    EXPECT_EQ(Heard(), "");
}

TEST_F(CombinedObjectTriggerTest, ALatchThatWasNeverActiveTakesConditionsToo) {
    LoadScene(R"([{"name": "Latch", "active": false,
                   "components": [{"type": "CombinedObjectTrigger", "conditionNames": ["a", "b"]}]}])");
    At<Latch>("Latch").SetTrue("b");
    EXPECT_THAT(At<Latch>("Latch").conditionStates, ElementsAre(false, true));
}

} // namespace
} // namespace Tests
