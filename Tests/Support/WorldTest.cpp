/*
 * Keeps a World for a test and drives it by hand in frames of 1/90 of a second. Start makes the
 * world from the types and settings, hooks its log to a list of messages and loads the scene at
 * build index 0. The constructor and Restart both go through it, so the folders, the build list
 * and the messages so far carry over from one world to the next. Further scenes are written to the
 * content folder, added to the build list and loaded by their index.
 */
#include "Tests/Support/WorldTest.h"

#include <thread>

#include "Engine/Core/Text.h"
#include "Player/Commands.h"

namespace Tests {
namespace {

using namespace std::chrono_literals;

MATCHER_P2(IsNearPoint, expected, tolerance, Format("is within {0} of {1:F4}", tolerance, expected)) {
    return Distance(arg, expected) <= tolerance;
}

MATCHER_P2(IsNearRotation, expected, tolerance, Format("is within {0} degrees of {1}", tolerance, expected)) {
    return Angle(arg, expected) <= tolerance;
}

} // namespace

WorldTest::WorldTest()
    : types(Player::AllTypes()), settings{.contentFolder = content.Path(),
                                          .dataFolder = data.Path(),
                                          .stateFolder = state.Path(),
                                          .seed = 1,
                                          .startTime = DateTime::At(2025y / 3 / 4, 10h + 11min + 12s, 1h)} {
    content.Write("Test.scene.json", "{}");
    // Start loads index 0, so this scene must be on disk and first in the list before it runs.
    buildList.emplace_back("Test.scene.json");
    Start();
}

// The world goes first by hand. Left to the members' own order, `messages` would be destroyed
// before it, while the world's log still has a handler that writes there.
WorldTest::~WorldTest() { world.reset(); }

SceneObject& WorldTest::NewObject(std::string name, Vec3 position) {
    SceneObject& object = Scenes().Active().Top().NewChild(std::move(name));
    object.SetPosition(position);
    return object;
}

void WorldTest::WriteScene(const std::string& name, std::string_view objects) {
    buildList.push_back(name + ".scene.json");
    content.Write(buildList.back(), "{\"objects\": " + std::string(objects) + "}");
    world->content.SetProject({"Test", "1.2.3", buildList});
}

Scene& WorldTest::LoadScene(std::string_view objects, const std::string& name) {
    WriteScene(name, objects);
    // The scene just written is the last of the list: after "Test" and one earlier scene it is the
    // third, at index 2.
    Scene* scene = Scenes().LoadNow(CountOf(buildList) - 1, LoadMode::Additive);
    if (!scene) throw std::runtime_error(Join(Errors(), "\n"));
    return *scene;
}

SceneObject& WorldTest::At(const std::string& path) {
    for (const auto& scene : Scenes().All()) {
        if (SceneObject* object = scene->Top().FindChild(path)) return *object;
    }
    throw std::runtime_error("there is no object " + path);
}

void WorldTest::Step(int frames) {
    for (; frames > 0; --frames) world->Step(kFrame);
}

// Rounded to whole frames: 0.5 seconds are 45 steps, and 0.001 seconds are 0.09 of a frame and so
// none.
void WorldTest::Advance(float seconds) { Step(RoundToInt(seconds / kFrame)); }

bool WorldTest::AdvanceUntil(const std::function<bool()>& done, float seconds) {
    // The default of 30 seconds is 2700 frames. `done` is asked before each step, so a condition
    // that already holds costs none, and once more at the end, so that the last step counts.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0 && !done(); --frames) {
        // Frames otherwise run as fast as they can, which would use up the limit before an answer
        // from outside had time to come.
        if (world->IsWaitingOnOutside()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
        Step();
    }
    return done();
}

void WorldTest::Restart() {
    world->Quit();
    world.reset();
    Start();
}

std::vector<std::string> WorldTest::Logged() const {
    std::vector<std::string> texts;
    for (const LogMessage& message : messages) texts.push_back(message.text);
    return texts;
}

std::vector<std::string> WorldTest::Logged(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogMessage& message : messages) {
        if (message.level == level) texts.push_back(message.text);
    }
    return texts;
}

void WorldTest::Start() {
    world = std::make_unique<World>(types, settings);
    // Hooked before the first scene loads, so that messages from loading are kept too.
    // `expectsExceptions` is read as each message comes, so a test can set it at any point before
    // the exception.
    world->log.onMessage.Add(this, [this](const LogMessage& message) {
        messages.push_back(message);
        if (message.level == LogLevel::Exception && !expectsExceptions)
            ADD_FAILURE() << message.text << "\n" << message.stackTrace;
    });
    world->content.SetProject({"Test", "1.2.3", buildList});
    world->scenes.LoadNow(0, LoadMode::Replacing);
}

Matcher<Vec3> IsNear(Vec3 expected, float tolerance) { return IsNearPoint(expected, tolerance); }

Matcher<Quat> IsNear(Quat expected, float tolerance) { return IsNearRotation(expected, tolerance); }

} // namespace Tests

void glm::PrintTo(const vec3& vector, std::ostream* out) { *out << Engine::ToText(vector, "F4"); }

void glm::PrintTo(const quat& rotation, std::ostream* out) { *out << Engine::ToText(rotation); }

void Engine::PrintTo(const Color& color, std::ostream* out) { *out << ToText(color, "F3"); }
