/*
 * Supplies a component that writes its life into the log, and a fixture that reads it back. The
 * engine's callbacks go through Pass, Frame or Say to the log, and Story hands over the collected
 * lines and clears them for the next check.
 */
#pragma once

#include "Tests/Support/WorldTest.h"

namespace Tests {

/// Logs each step of its life as "<object> <step>", and raises an event from some.
class Probe : public Component {
public:
    Ref<SceneObject> other;
    Event<> onCreate, onStart, onUpdate, onDestroy;
    Event<int> onNumber;
    bool logsFrames = false;

    void Say(const std::string& word) { LogInfo("{0} {1}", Name(), word); }
    void Count(int number, const std::string& unit) { Say(Format("{0}{1}", number, unit)); }

    using Component::Instantiate;

    static void Describe(Type<Probe>& type) {
        type.Field("other", &Probe::other);
        type.Field("onCreate", &Probe::onCreate);
        type.Field("onNumber", &Probe::onNumber);
        type.Operation("Say", &Probe::Say);
        // The default fills the last argument, so a call that gives only 3 says "3x" after the
        // object's name.
        type.Operation("Count", &Probe::Count).Defaults("x");
    }

private:
    // Logs before raising, so whatever a handler logs comes after the step's own line.
    void Pass(const std::string& step, const Event<>& event) {
        Say(step);
        event.Raise();
    }

    void Frame(const std::string& step) {
        if (logsFrames) Say(step);
    }

    void OnCreate() override { Pass("create", onCreate); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Pass("start", onStart); }
    void OnPhysicsStep() override { Frame("physics"); }
    void OnLateUpdate() override { Frame("late"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Pass("destroy", onDestroy); }

    void OnUpdate() override {
        Frame("update");
        // Raised even when logsFrames is off, so updates can be counted without filling the log.
        onUpdate.Raise();
    }
};

class EarlyProbe final : public Probe {
public:
    static void Describe(Type<EarlyProbe>& type) {
        type.Include<Probe>();
        // Puts this type ahead of a plain Probe, wherever it stands in the scene text.
        type.ExecutionOrder(-1);
    }
};

class ProbeTest : public WorldTest {
protected:
    ProbeTest() {
        types.Add<Probe>();
        types.Add<EarlyProbe>();
    }

    Probe& AddProbe(std::string name) { return NewObject(std::move(name)).AddComponent<Probe>(); }

    /// What has been logged since the last call.
    std::vector<std::string> Story() {
        std::vector<std::string> story = Logged();
        ClearLog();
        return story;
    }
};

} // namespace Tests
