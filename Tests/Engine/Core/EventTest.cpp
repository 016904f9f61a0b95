/*
 * Checks how events treat listeners that remove, destroy or raise things while a raise is under
 * way, and how a logger's switch filters lines. Listeners made by Note append a word to one shared
 * string, so a single comparison proves both who ran and in what order. Errors and log lines are
 * read back through the base fixture.
 */
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class EventTest : public WorldTest {
protected:
    auto Note(const char* word) {
        return [this, word] { heard += word; };
    }

    std::string heard;
};

TEST_F(EventTest, ARaiseGoesOverTheListAsItStood) {
    Event<> event;
    Referable first, second;
    event.Add(&first, [&] {
        heard += "a";
        event.Remove(&first);
        // Both listeners are removed during the first raise, yet it still gives "ab"; the second
        // raise finds only the one added below and gives "c".
        event.Remove(&second);
        event.Add(this, Note("c"));
    });
    event.Add(&second, Note("b"));
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "abc");
}

TEST_F(EventTest, AListenerMayDestroyTheEventOrAnotherListenersOwner) {
    auto event = std::make_unique<Event<>>();
    auto victim = std::make_unique<Referable>();
    event->Add(this, [&] {
        victim.reset();
        event.reset();
    });
    // Its owner dies before its turn, so this one is skipped, while the listener after it still
    // runs although the event itself is gone.
    event->Add(victim.get(), Note("dead"));
    event->Add(this, Note("alive"));
    event->Raise();
    EXPECT_EQ(heard, "alive");
}

TEST_F(EventTest, ArgumentsDoNotChangeUnderAListener) {
    Event<std::string> event;
    std::string text = "typed";
    event.Add(this, [&] { text.clear(); });
    auto raised = Record(event);
    event.Raise(text);
    EXPECT_THAT(raised.Values(), ElementsAre("typed"));
}

TEST_F(EventTest, AnExceptionIsLoggedAndTheOtherListenersRun) {
    expectsExceptions = true;
    Event<> event;
    event.Add(this, [] { throw std::runtime_error("broken"); });
    event.Add(this, Note("next"));
    event.Raise();
    EXPECT_EQ(heard, "next");
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre("runtime_error: broken"));
}

TEST_F(EventTest, ALoopWithTwoBranchesIsCutWithOneErrorAndOtherEventsStillArrive) {
    Event<> loop, bystander;
    // Each raise would start two more, so a limit on depth alone would still let the calls double
    // at every level.
    for (int branch = 0; branch < 2; ++branch) loop.Add(this, [&] { loop.Raise(); });
    bystander.Add(this, Note("b"));
    Event<> outer;
    outer.Add(this, [&] {
        loop.Raise();
        bystander.Raise();
    });
    outer.Raise();
    EXPECT_EQ(heard, "b");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("loop in the wiring")));
}

TEST_F(EventTest, ALoggerFollowsItsSwitchOnlyForInformationUnlessAsked) {
    const Logger log{false, "[{0}] ", "Mix"};
    log.Info("quiet");
    log.IfOn().Error("quiet");
    log.Warning("{0} left", 2);
    log.Always().Info("loud");
    EXPECT_THAT(Logged(), ElementsAre("[Mix] 2 left", "[Mix] loud"));
}

} // namespace
} // namespace Tests
