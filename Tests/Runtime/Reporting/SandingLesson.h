#pragma once

#include <string>

namespace Tests {

/// Two scene objects: the task "Sand", and "Run", whose manager runs that one task and whose report panel
/// writes on its children "Clock" and "Sheet".
inline std::string SandingLesson(bool panelFirst = false) {
    const std::string panel =
        R"({"type": "ORVSequenceReport", "currentTimeDisplay": "Run/Clock", "reportDisplay": "Run/Sheet"})";
    const std::string manager = R"({"type": "ORVSequenceManager", "experienceId": "ply", "experienceName": "Ply",
        "taskGraph": {
            "startNodes": [{"nodeId": "start"}], "endNodes": [{"nodeId": "end"}],
            "taskNodes": [{"nodeId": "sand", "taskName": "Sand"}],
            "connections": [{"outputNodeId": "start", "inputNodeId": "sand"},
                            {"outputNodeId": "sand", "inputNodeId": "end"}]}})";
    return R"({"name": "Sand", "components": [{"type": "ORVTask", "taskName": "Sand"}]},
              {"name": "Run", "children": [{"name": "Clock", "components": [{"type": "TextDisplay"}]},
                                           {"name": "Sheet", "components": [{"type": "TextDisplay"}]}],
               "components": [)" +
           (panelFirst ? panel + "," + manager : manager + "," + panel) + "]}";
}

} // namespace Tests
