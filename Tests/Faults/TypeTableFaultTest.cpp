#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>

#include "Engine/Core/Text.h"
#include "Engine/Types/Codecs.h"
#include "Player/Commands.h"
#include "Tests/Faults/Faults.h"
#include "Tests/Support/WorldTest.h"

// Every component that the type tables know, made with its defaults and put through every operation,
// property and editor command with empty, negative, huge and not-a-number arguments, between frames and
// inside them, and then destroyed while its routines wait.
namespace Tests {
namespace {

using namespace Faults;

/// What a careless caller or a hostile file passes, for every kind that a file can express.
std::vector<Json> HostileJson(const std::string& subject) {
    using Array = Json::Array;
    const auto number = [](double value) { return Json(value); };
    const auto whole = [](std::int64_t value) { return Json(value); };
    return {Json(),
            Json(""),
            whole(0),
            whole(-1),
            whole(std::numeric_limits<int>::min()),
            whole(std::numeric_limits<int>::max()),
            number(-0.5),
            number(1e30),
            number(-1e30),
            number(1e-30),
            Json(true),
            Json(false),
            Json(Array{}),
            Json(Json::Object{}),
            Json(std::string(20000, '9')),
            Json("../../outside"),
            Json("NaN"),
            Json(subject),
            Json(Array{number(-1), number(-1), number(-1)}),
            Json(Array{number(1e30), number(1e30), number(1e30), number(1e30)}),
            Json(Array{number(0), number(0), number(0), number(0)}),
            Json(Array{Json(Json::Object{})}),
            Json(Array{Json(""), Json(subject)})};
}

/// One argument, with what a failure calls it.
struct Argument {
    std::shared_ptr<void> value;
    std::string label;
};

template <class T>
std::shared_ptr<void> Filled(float number) {
    if constexpr (std::same_as<T, Quat>) return std::make_shared<Quat>(number, number, number, number);
    else return std::make_shared<T>(number);
}

/// Not-a-number and infinity, which no file can give but a calculation can.
std::vector<Argument> NotFinite(const Kind& kind) {
    std::vector<Argument> made;
    for (const float number : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        std::shared_ptr<void> value;
        if (&kind == &KindOf<float>()) value = Filled<float>(number);
        if (&kind == &KindOf<double>()) value = std::make_shared<double>(number);
        if (&kind == &KindOf<Vec2>()) value = Filled<Vec2>(number);
        if (&kind == &KindOf<Vec3>()) value = Filled<Vec3>(number);
        if (&kind == &KindOf<Quat>()) value = Filled<Quat>(number);
        if (&kind == &KindOf<Color>()) value = Filled<Color>(number);
        if (value) made.push_back({value, std::isnan(number) ? "NaN" : "infinity"});
    }
    return made;
}

/// Reads arguments as a script's call step does, where the subject's name leads to it.
class ArgumentReader final : public Reader {
public:
    ArgumentReader(Problems& problems, SceneObject& subject) : Reader(problems, "arguments"), subject(subject) {}

    std::vector<Described*> FindTargets(const std::string& path) override {
        if (path == subject.name) return subject.Targets();
        Fail("no object '{0}'", path);
        return {};
    }

private:
    SceneObject& subject;
};

/// Each value of the kind that reads without a problem.
std::vector<Argument> ArgumentsOf(const Kind& kind, SceneObject& subject) {
    std::vector<Argument> arguments;
    for (const Json& json : HostileJson(subject.name)) {
        Problems problems;
        ArgumentReader reader(problems, subject);
        std::shared_ptr<void> value = kind.New();
        if (!value) return {};
        kind.Read(value.get(), json, reader);
        std::string label = json.Dump();
        if (label.size() > 40) label = label.substr(0, 12) + "... (" + std::to_string(label.size()) + " bytes)";
        if (problems.empty()) arguments.push_back({value, label});
    }
    std::ranges::copy(NotFinite(kind), std::back_inserter(arguments));
    return arguments;
}

/// Runs calls inside a frame, and destroys the subject there when told to.
class Saboteur final : public Component {
public:
    std::deque<std::function<void()>> calls;
    std::function<void()> sabotage;

private:
    void OnUpdate() override {
        while (!calls.empty()) {
            const auto call = std::move(calls.front());
            calls.pop_front();
            call();
        }
        if (sabotage) std::exchange(sabotage, {})();
    }
};

class HostileCallsTest : public WorldTest {
protected:
    HostileCallsTest() {
        // A certificate file that trusts nobody: nothing that a component sends can reach a peer.
        settings.caFile = state.Write("nobody.pem", "");
        Restart();
    }

    /// A scene that holds the component, with its defaults, on an object of its own. A component that is
    /// kept across loads takes its object out of the scene.
    Ref<Component> Load(const TypeInfo& tested, int round) {
        const std::string name = "Subject" + std::to_string(round);
        const std::string type = Json(types.NameOf(tested)).Dump();
        LoadScene(R"([{"name": ")" + name + R"(", "components": [{"type": )" + type + "}]}]", name);
        SceneObject& subject = At(name);
        for (Described* target : subject.Targets()) {
            if (&target->GetType() == &tested) return Ref<Component>(static_cast<Component*>(target));
        }
        ADD_FAILURE() << "the scene lacks the component";
        return {};
    }

    /// Every operation with each set of arguments, every property and every command, in a seeded order.
    std::vector<std::function<void()>> Calls(const Ref<Component>& subject) {
        std::vector<std::function<void()>> calls;
        if (!subject) return calls;
        SceneObject& object = subject->Object();
        const auto add = [&](Described& target, const OperationInfo& operation, std::string what) {
            std::vector<std::vector<Argument>> choices;
            for (const Kind* kind : operation.parameters) choices.push_back(ArgumentsOf(*kind, object));
            std::size_t rounds = 1;
            for (const auto& choice : choices) rounds = std::max(rounds, choice.size());
            if (std::ranges::any_of(choices, &std::vector<Argument>::empty)) return;
            for (std::size_t round = 0; round < rounds; ++round) {
                std::vector<Argument> arguments;
                for (std::size_t i = 0; i < choices.size(); ++i)
                    arguments.push_back(choices[i][(round + i) % choices[i].size()]);
                calls.push_back([this, &operation, target = Ref<Described>(&target), arguments, what] {
                    Call(target, operation, arguments, what);
                });
            }
        };
        const TypeInfo& type = subject->GetType();
        const std::string prefix = subject->Path() + ": " + type.name + ".";
        for (const OperationInfo& operation : type.operations) add(*subject, operation, prefix + operation.name);
        for (const OperationInfo& property : type.properties) add(*subject, property, prefix + property.name);
        for (const OperationInfo& command : type.commands) add(*subject, command, prefix + "\"" + command.name + "\"");
        // The object's own destruction comes at a chosen moment, below.
        for (const OperationInfo& operation : TypeOf<SceneObject>().operations) {
            if (!operation.name.starts_with("Destroy"))
                add(object, operation, object.Path() + ": SceneObject." + operation.name);
        }

        Shuffle(calls);
        return calls;
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[dice.Below(i)]);
    }

    void Call(const Ref<Described>& target, const OperationInfo& operation, const std::vector<Argument>& arguments,
              const std::string& what) {
        if (!target) return;
        std::vector<const void*> values;
        std::vector<std::string> labels;
        for (const Argument& argument : arguments) {
            values.push_back(argument.value.get());
            labels.push_back(argument.label);
        }
        SCOPED_TRACE(Format("{0}: {1}({2})", seedName, what, Join(labels, ", ")));
        try {
            // What an operation gives must write as JSON too, as a script prints it.
            const Json result = operation.Call(WholeOf(*target), values.data());
            static_cast<void>(result.Dump());
        } catch (const std::exception& error) {
            ADD_FAILURE() << "it threw: " << error.what();
        }
    }

    /// Calls between frames and inside them; some frames pass between calls.
    void Run(std::vector<std::function<void()>> calls, const Ref<Saboteur>& saboteur) {
        for (auto& call : calls) {
            if (saboteur && dice.Chance(30)) saboteur->calls.push_back(std::move(call));
            else call();
            if (dice.Chance(20)) Step(static_cast<int>(dice.Below(3)) + 1);
        }
        Step();
    }

    std::uint64_t seed = Seed();
    std::string seedName = Format("seed {0}", seed);
    Dice dice{seed};
};

class TypeTableFaultTest : public HostileCallsTest, public WithParamInterface<const TypeInfo*> {};

TEST_P(TypeTableFaultTest, EveryCallWithHostileArgumentsAndADeathInMidWorkIsSurvived) {
    const Ref<Saboteur> saboteur(&NewObject("Saboteur").AddComponent<Saboteur>());
    saboteur->Object().KeepAcrossLoads();

    // The first copy goes through every call, and lives to the end of them.
    Ref<Component> subject = Load(*GetParam(), 1);
    ASSERT_TRUE(subject);
    Step();
    Run(Calls(subject), saboteur);
    Advance(2);
    if (subject) subject->Object().Destroy();
    Step();

    // The second is destroyed inside a frame, at a seeded moment, while what its calls started still waits.
    subject = Load(*GetParam(), 2);
    ASSERT_TRUE(subject);
    Step();
    std::vector<std::function<void()>> calls = Calls(subject);
    const std::size_t death = dice.Below(calls.size() + 1);
    const bool now = dice.Chance(50);
    calls.insert(calls.begin() + static_cast<std::ptrdiff_t>(death), [saboteur, subject, now] {
        if (!saboteur) return;
        saboteur->sabotage = [subject, now] {
            if (subject && now) subject->Object().DestroyNow();
            else if (subject) subject->Object().Destroy();
        };
    });
    Run(std::move(calls), saboteur);
    Advance(2);
    EXPECT_FALSE(subject) << seedName << ": the subject outlived its destruction";

    Restart();
    Step();
}

/// The shipped scenes, each with its wiring in place, through a seeded share of those calls, while objects
/// of the scene are destroyed at seeded moments inside frames.
class ShippedSceneFaultTest : public HostileCallsTest {
protected:
    static constexpr std::size_t kComponentsPerScene = 60;
    static constexpr std::size_t kCallsPerScene = 400;
    static constexpr int kDeaths = 4;
};

TEST_F(ShippedSceneFaultTest, HostileCallsOnTheWiredComponentsOfEveryShippedSceneAreSurvived) {
    std::filesystem::copy("Assets", content.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Problems problems;
    world->content.LoadProject(problems);
    ASSERT_THAT(problems, IsEmpty());
    const int scenes = CountOf(world->content.GetProject().scenes);
    for (int index = 0; index < scenes; ++index) {
        SCOPED_TRACE(Format("{0}, scene {1}", seedName, world->content.GetProject().scenes[index]));
        const Ref<Saboteur> saboteur(&NewObject("Saboteur").AddComponent<Saboteur>());
        saboteur->Object().KeepAcrossLoads();
        Scene* scene = Scenes().LoadNow(index, LoadMode::Replacing);
        ASSERT_NE(scene, nullptr);
        Step(3);

        std::vector<Ref<SceneObject>> objects;
        std::vector<Ref<Component>> components;
        for (SceneObject* object : scene->Top().Hierarchy(Include::Inactive)) {
            objects.emplace_back(object);
            for (Component* component : object->GetComponents<Component>()) components.emplace_back(component);
        }
        Shuffle(components);
        components.resize(std::min(components.size(), kComponentsPerScene));
        std::vector<std::function<void()>> calls;
        for (const Ref<Component>& component : components)
            std::ranges::move(Calls(component), std::back_inserter(calls));
        Shuffle(calls);
        calls.resize(std::min(calls.size(), kCallsPerScene));
        for (int death = 0; death < kDeaths && !objects.empty(); ++death) {
            const Ref<SceneObject> doomed = objects[dice.Below(objects.size())];
            calls.insert(calls.begin() + static_cast<std::ptrdiff_t>(dice.Below(calls.size() + 1)), [saboteur, doomed] {
                if (saboteur)
                    saboteur->sabotage = [doomed] {
                        if (doomed) doomed->Destroy();
                    };
            });
        }
        Run(std::move(calls), saboteur);
        Advance(2);
        if (saboteur) saboteur->Object().Destroy();
        Step();
    }
    Restart();
    Step();
}

std::vector<const TypeInfo*> Components() {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : Player::AllTypes().All()) {
        if (type->newComponent) found.push_back(type);
    }
    return found;
}

INSTANTIATE_TEST_SUITE_P(EveryComponent, TypeTableFaultTest, ValuesIn(Components()),
                         [](const TestParamInfo<const TypeInfo*>& info) {
                             return Engine::ReplaceAll(info.param->fullName, ".", "_");
                         });

} // namespace
} // namespace Tests
