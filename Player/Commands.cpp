/*
 * Carries out the player's commands for checking a content folder and for writing a new asset
 * file. Both draw on the one registry of types from AllTypes. Refusals go to the error stream and
 * end in BadInput, while results and warnings go to standard output.
 */
#include "Player/Commands.h"

#include <filesystem>
#include <iostream>

#include "Assets/_Module1/Scripts/RegisterTypes.h"
#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Engine/RegisterTypes.h"
#include "Engine/Scene/World.h"
#include "Player/LessonCheck.h"
#include "Runtime/RegisterTypes.h"

namespace Player {

using namespace Engine;

const TypeRegistry& AllTypes() {
    // Built on the first call and kept for the rest of the run, so references to its types stay
    // valid between commands.
    static const TypeRegistry all = [] {
        TypeRegistry types;
        Engine::RegisterTypes(types);
        ORV::RegisterTypes(types);
        ORV::Module1::RegisterTypes(types);
        return types;
    }();
    return all;
}

ExitStatus Check(const std::string& content) {
    World world(AllTypes(), {.contentFolder = content});
    Problems problems = world.content.Check();
    Problems warnings;
    // A folder without a project may not be content at all, and is not searched.
    if (!world.content.GetProject().scenes.empty()) CheckLessons(world.content, problems, warnings);
    // Errors alone decide the status. Warnings are printed in either case, and with warnings alone
    // the command still succeeds.
    const ExitStatus status = problems.empty() ? ExitStatus::Success : Refuse(problems);
    for (const std::string& warning : warnings) std::cout << EscapeControls(warning) << "\n";
    if (status != ExitStatus::Success) return status;
    // A warning may say that a run stops before its end: all that a warning leaves certain is that the content loads.
    if (warnings.empty()) std::cout << EscapeControls(Format("Nothing is wrong in '{0}'.", content)) << "\n";
    else
        std::cout << EscapeControls(Format("Nothing stops '{0}' from loading, but look at the {1} above.", content,
                                           warnings.size() == 1 ? "warning" : Format("{0} warnings", warnings.size())))
                  << "\n";
    return ExitStatus::Success;
}

ExitStatus NewAsset(const std::string& menu) {
    std::vector<std::string> menus;
    for (const TypeInfo* type : AllTypes().All()) {
        if (type->menu.empty()) continue;
        menus.push_back(type->menu);
        if (type->menu != menu) continue;

        const std::string file = type->defaultFileName + std::string(Content::kAssetEnding);
        // Looks at the name itself without following a link, so even a link that leads nowhere
        // counts as existing and is not written through.
        if (exists(std::filesystem::symlink_status(file)))
            return Refuse({file + " exists already, and is left as it is."});
        // The new instance and its JSON are temporaries that end with this statement, so the
        // members are copied out.
        Json::Object members = *type->Write(type->newInstance().get(), Audience::Person).As<Json::Object>();
        members.emplace(members.begin(), "type", AllTypes().NameOf(*type));
        Disk::Write(file, Json(std::move(members)).Dump(JsonStyle::Pretty) + "\n", Disk::Access::Shared);
        std::cout << "Wrote " << file << "\n";
        return ExitStatus::Success;
    }
    // Reached only after the loop has seen every type, so `menus` is complete.
    Problems lines{Format("There is no authoring menu '{0}'{1}. The menus are:", menu, DidYouMean(menu, menus))};
    for (const std::string& known : menus) lines.push_back("  " + known);
    return Refuse(lines);
}

// Returns BadInput even for an empty list, which is why Check tests for problems first.
ExitStatus Refuse(const Problems& problems) {
    for (const std::string& problem : problems) std::cerr << EscapeControls(problem) << "\n";
    return ExitStatus::BadInput;
}

} // namespace Player
