#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/World.h"
#include "Tests/Support/Recording.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {

using namespace Engine;
using namespace testing;
using Engine::Ref;
using Engine::Value;
using testing::Contains;

inline constexpr float kFrame = 1.0f / 90;

/// The fixture that tests share: a world of its own, with one empty scene called "Test", a fixed seed and
/// a wall clock that starts at 2025-03-04 10:11:12 +01:00. A logged exception fails the test.
class WorldTest : public Test, public Referable {
protected:
    WorldTest();
    ~WorldTest() override;

    // Building a scene in code

    /// A root of the active scene.
    SceneObject& NewObject(std::string name = "Object", Vec3 position = {});

    /// A component on a new object named after its type. `configure` runs before `OnCreate`.
    template <class T, class... Configure>
    T& Add(Configure... configure) {
        return NewObject(TypeOf<T>().name).template AddComponent<T>(configure...);
    }

    // Building one from files

    /// Writes "<name>.scene.json" with these objects, a JSON list, and adds it to the build list.
    void WriteScene(const std::string& name, std::string_view objects);

    /// The same, and loads it beside the others. It is created but has not started.
    Scene& LoadScene(std::string_view objects, const std::string& name = "Loaded");

    /// The object at a path in any loaded scene, and a component on it. They throw if there is none.
    SceneObject& At(const std::string& path);

    template <class T>
    T& At(const std::string& path) {
        return *Ref<T>(At(path).GetComponent<T>());
    }

    // Time

    void Step(int frames = 1);
    void Advance(float seconds);

    /// Steps until `done()`, in real time while a request is in flight. False if `seconds` pass first.
    bool AdvanceUntil(const std::function<bool()>& done, float seconds = 30);

    /// Quits and starts a new world on the same folders, as the next process would.
    void Restart();

    // The log

    /// Every message so far, or those of one level.
    std::vector<std::string> Logged() const;
    std::vector<std::string> Logged(LogLevel level) const;
    std::vector<std::string> Warnings() const { return Logged(LogLevel::Warning); }
    std::vector<std::string> Errors() const { return Logged(LogLevel::Error); }
    void ClearLog() { messages.clear(); }

    TempFolder content;
    TempFolder data;
    TempFolder state;
    TypeRegistry types;     ///< All of the application's; a test may add its own.
    WorldSettings settings; ///< Of the world that `Restart` makes.
    bool expectsExceptions = false;
    std::unique_ptr<World> world;

private:
    void Start();

    std::vector<LogMessage> messages;
    std::vector<std::string> buildList;
};

/// For positions and directions.
Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-4f);

/// For rotations; the tolerance is in degrees.
Matcher<Quat> IsNear(Quat expected, float tolerance = 0.2f);

} // namespace Tests

namespace glm {

void PrintTo(const vec3& vector, std::ostream* out);
void PrintTo(const quat& rotation, std::ostream* out);

} // namespace glm

namespace Engine {

void PrintTo(const Color& color, std::ostream* out);

} // namespace Engine
