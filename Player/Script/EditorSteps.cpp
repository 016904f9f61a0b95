/*
 * Lets a script wait, call operations, run commands, print values and save pictures. A reader
 * takes its words once and returns an action that owns what it read. Type and member names are
 * checked at that point, but objects are looked up only when the action runs, since earlier steps
 * may load or change them. Lookups go through Checked, which turns a reported problem into the
 * StepError that ends the step.
 */
#include <filesystem>
#include <iostream>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Engine/Services/Files.h"
#include "Player/Commands.h"
#include "Player/Script/Steps.h"

namespace Player {
namespace {

using namespace Engine;

/// Reads a step's words as content is read, with paths that lead into any loaded scene.
class StepReader final : public ContentReader {
public:
    explicit StepReader(Problems& problems) : ContentReader(World::Current().content, problems, "") {}

private:
    /// Where a lobby and a lesson both have the path, the one that the student can see is meant.
    SceneObject* FindObject(const std::string& path) const override {
        // The first match stands unless it is inactive and a later one is active. With an inactive
        // Bench in the first scene and an active one in the second, the second is taken; if both
        // are active, the first is.
        SceneObject* found = nullptr;
        for (const auto& scene : Scenes().All()) {
            SceneObject* object = scene->Top().FindChild(path);
            if (object && (!found || (object->IsActive() && !found->IsActive()))) found = object;
        }
        return found;
    }

    std::vector<std::string> ObjectPaths() const override {
        std::vector<std::string> paths;
        for (const SceneObject* object : AllObjects(Include::Inactive)) paths.push_back(object->Path());
        return paths;
    }
};

/// Gives what `read(reader)` gives, unless it reports a problem.
template <class Read>
auto Checked(Read read) {
    Problems problems;
    StepReader reader(problems);
    auto result = read(reader);
    // Callers dereference the result without testing it, so a read that finds nothing must have
    // reported a problem by now.
    StepError::ThrowIfAny(problems);
    return result;
}

/// OBJECT TYPE.MEMBER. The type and member are checked when the script is read, the object when it runs.
class Address {
public:
    template <class Names>
    Address(std::string object, MemberName name, std::string_view what, Names namesOf)
        : object(std::move(object)), name(std::move(name)) {
        // The parameters have been moved from, so the body has to go through this->name.
        if (this->name.type.empty()) throw StepError(Format("expected TYPE.{0}, found '{0}'", Member()));
        std::vector<std::string> known;
        bool typeExists = false;
        for (const TypeInfo* type : AllTypes().All()) {
            // Several types may answer to one name. Their members are pooled, so a member passes
            // here if any of them has it.
            if (!type->Answers(this->name.type)) continue;
            typeExists = true;
            std::ranges::copy(namesOf(*type), std::back_inserter(known));
        }
        // Find is called for the problem it reports. If it reported none, the empty list of names
        // below would still end in an error.
        if (!typeExists) Checked([&](Reader& reader) { return AllTypes().Find(this->name.type, reader); });
        if (!Contains(known, Member())) throw Lacks(what, known);
    }

    const std::string& Member() const { return name.member; }

    Described& Target() const {
        return *Checked([&](Reader& reader) { return name.FindTarget(reader.FindTargets(object), reader); });
    }

    StepError Lacks(std::string_view what, const std::vector<std::string>& known = {}) const {
        return StepError(Format("{0} has no {1} '{2}'{3}", name.type, what, Member(), DidYouMean(Member(), known)));
    }

private:
    std::string object;
    MemberName name;
};

// Flushed at once, because whoever feeds steps through standard input may wait for the value
// before sending the next line.
void PrintValue(const Json& value) { std::cout << "= " << value.Dump() << std::endl; }

// May give 0 for a very short time. Wait raises that to one frame, while until then looks at the
// log just once.
int FramesIn(float seconds) { return RoundToInt(seconds / Stage::kFrame); }

Action ReadWait(Words& words) {
    return [seconds = words.Seconds()](Stage& stage) { Wait(stage, seconds); };
}

Action ReadUntil(Words& words) {
    const float seconds = words.Seconds();
    return [seconds, text = words.Rest("TEXT")](Stage& stage) {
        // The log is looked at before each frame and once more after the last: 2 frames make three
        // looks.
        for (int frames = FramesIn(seconds); !stage.TakeLogLine(text); --frames) {
            if (frames == 0) throw StepError(Format("no log line held \"{0}\" within {1} s", text, seconds));
            stage.RunFrame();
        }
    };
}

Action ReadCall(Words& words) {
    // Taken in a statement of its own, because C++ leaves the order in which arguments are
    // evaluated open, and words must be taken from left to right.
    const std::string object = words.Text("OBJECT");
    const Address address(object, MemberName(words.Text("TYPE.OPERATION")), "operation",
                          [](const TypeInfo& type) { return NamesOf(type.operations); });
    std::vector<Json> arguments;
    while (!words.AtEnd()) arguments.push_back(words.Value("JSON"));

    return [address, arguments](Stage&) {
        Described& target = address.Target();
        // Arguments are parsed when the line is read but bound only here, where the target's
        // actual type is known.
        const auto call = Checked(
            [&](Reader& reader) { return BoundCall::Bind(target.GetType(), address.Member(), arguments, {}, reader); });
        if (const std::optional<Json> result = call->CallForResult(target)) PrintValue(*result);
    };
}

Action ReadCommand(Words& words) {
    const std::string object = words.Text("OBJECT");
    // The type is parsed with an empty member, and the menu text is put in afterwards, so that
    // blanks or dots in it stay as they are.
    MemberName name(words.Text("TYPE") + ".");
    name.member = words.Rest("the menu text");
    const Address address(object, name, "command", [](const TypeInfo& type) { return NamesOf(type.commands); });

    return [address](Stage&) {
        Described& target = address.Target();
        const OperationInfo* command = FindNamed(target.GetType().commands, address.Member());
        // The name was checked against all types that answer to it, and this target's own type may
        // be one without the command.
        if (!command) throw address.Lacks("command");
        command->Call(WholeOf(target));
    };
}

Action ReadPrint(Words& words) {
    const std::string object = words.Text("OBJECT");
    const Address address(object, MemberName(words.Text("TYPE.MEMBER")), "field or property",
                          [](const TypeInfo& type) { return type.InspectableNames(); });

    return [address](Stage&) {
        Described& target = address.Target();
        const std::optional<Json> value = target.GetType().Inspect(WholeOf(target), address.Member());
        if (!value) throw address.Lacks("field or property");
        PrintValue(*value);
    };
}

Action ReadPicture(Words& words) {
    return [file = words.Text("FILE")](Stage& stage) {
        // A relative one goes where the application's own files go, and nowhere that they may not.
        if (std::filesystem::path(file).is_absolute()) Disk::Write(file, stage.TakePicture());
        else stage.GetWorld().Use<Files>().Write(file, stage.TakePicture());
    };
}

} // namespace

std::vector<StepKind> EditorSteps() {
    return {
        {"wait", "SECONDS", "run frames", ReadWait},
        {"until", "SECONDS TEXT", "wait for a log line holding TEXT, later than the last until's", ReadUntil},
        {"call", "OBJECT TYPE.OPERATION [JSON ...]", "a result prints as `= JSON`", ReadCall},
        {"command", "OBJECT TYPE \"Menu text\"", "run an editor command", ReadCommand},
        {"print", "OBJECT TYPE.MEMBER", "a field or property, as `= JSON`", ReadPrint},
        {"picture", "FILE", "a PNG of the view; a relative FILE goes below the data folder", ReadPicture},
    };
}

SceneObject& ObjectAt(const std::string& path) {
    // The cast is unchecked: it relies on the first target for a bare path being the object
    // itself.
    return static_cast<SceneObject&>(*Checked([&](Reader& reader) { return reader.FindTargets(path); }).front());
}

void Wait(Stage& stage, float seconds) {
    // Even a wait of 0 seconds runs one frame.
    for (int frames = std::max(FramesIn(seconds), 1); frames > 0; --frames) stage.RunFrame();
}

} // namespace Player
