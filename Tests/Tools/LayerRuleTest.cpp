/*
 * Runs the CMake script for the layer rule on a small tree made for the test and compares the
 * faults it prints with a fixed list. The tree has empty headers in several layers, and sources
 * that reach them by various spellings.
 */
#include "Engine/Core/Text.h"
#include "Tests/Support/Program.h"

namespace Tests {
namespace {

/// The faults that the layer rule finds in a small tree, one per line as "file: #include ...".
std::vector<std::string> FaultsIn(const TempFolder& tree) {
    const Outcome run = RunProgram({ORV_CMAKE, "-DROOT=" + tree.Path(), "-P", "cmake/CheckLayers.cmake"});
    std::vector<std::string> faults;
    for (const std::string& line : Engine::Split(run.output, '\n')) {
        if (line.find(": #include") != std::string::npos) faults.push_back(Engine::Trim(line));
    }
    // A run that fails without naming an include, or passes while naming one, fails here with its
    // whole output. So a script that could not run is not taken for a tree without faults.
    EXPECT_EQ(run.status == 0, faults.empty()) << run.output;
    return faults;
}

TEST(LayerRuleTest, AQuotedIncludeIsJudgedByTheFileItReachesHoweverItIsSpelt) {
    const TempFolder tree;
    for (const char* header :
         {"Engine/Core/Text.h", "Engine/Core/Internal/Icu.h", "Runtime/Tasks/Task.h", "Tools/Service.h"})
        tree.Write(header, "");
    // Neither include is a fault: the first is found beside this file, and the second climbs out
    // and comes back to the same layer.
    tree.Write("Engine/Core/Text.cpp", "#include \"Internal/Icu.h\"\n#include \"../../Engine/Core/Text.h\"\n");
    tree.Write("Engine/Scene/World.h", "#include \"../../Runtime/Tasks/Task.h\"\n");
    // Four of these seven are faults. `../Tasks/Task.h` leads to Runtime/Tasks and passes, both
    // spellings of Icu.h come down to Engine/Core/Internal, and three steps up from
    // Runtime/Reporting leave the tree.
    tree.Write("Runtime/Reporting/Report.cpp", R"(#include "Engine/Core/Text.h"
#include "../Tasks/Task.h"
#include "../../Engine/Core/Internal/Icu.h"
#include "Engine/Core/../Core/Internal/Icu.h"
#include "../../../elsewhere.h"
#include "curl/curl.h"
#include "cstdio"
)");
    // Two steps up already leave the tree from here, as Player is one folder deep. The quoted SDL
    // header passes, unlike the quoted curl one in Runtime.
    tree.Write("Player/Play.cpp", R"(#include "Runtime/Tasks/Task.h"
#include <SDL.h>
#include "SDL_image.h"
#include "../../elsewhere.h"
#include "../Tools/Service.h"
)");
    EXPECT_THAT(FaultsIn(tree),
                UnorderedElementsAre("Engine/Scene/World.h: #include \"../../Runtime/Tasks/Task.h\"",
                                     "Runtime/Reporting/Report.cpp: #include \"../../Engine/Core/Internal/Icu.h\"",
                                     "Runtime/Reporting/Report.cpp: #include \"Engine/Core/../Core/Internal/Icu.h\"",
                                     "Runtime/Reporting/Report.cpp: #include \"../../../elsewhere.h\" (outside the "
                                     "source tree)",
                                     "Runtime/Reporting/Report.cpp: #include \"curl/curl.h\" (not a standard header)",
                                     "Player/Play.cpp: #include \"../../elsewhere.h\" (outside the source tree)",
                                     "Player/Play.cpp: #include \"../Tools/Service.h\""));
}

} // namespace
} // namespace Tests
