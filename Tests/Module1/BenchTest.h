/*
 * Prepares a copy of Assets as a runnable project for each test. The copy supplies the templates,
 * and the project and scene files written beside it join a camera, a rig and a bench to a task
 * sequence that starts by itself.
 */
#pragma once

#include <filesystem>

#include "Tests/Support/Program.h"

namespace Tests {

/// The shipped bench and rig, in a project of their own that runs the four tasks in a row.
class BenchTest : public ProgramTest {
protected:
    BenchTest() {
        // The source path is relative, so the tests must run from the folder that holds Assets.
        // Without an overwrite option the copy throws on a file that is already there.
        std::filesystem::copy("Assets", content.Path(), std::filesystem::copy_options::recursive);
        content.Write("project.json", R"({"name": "Bench", "version": "1", "scenes": ["Bench.scene.json"]})");
        // After the first, each task is reached through the success of the one before it; the
        // graph has no link for a failure.
        content.Write("Bench.scene.json", R"({"objects": [
          {"name": "Camera", "position": [0, 1.42, -0.6], "rotation": [30, 0, 0], "components": [{"type": "Camera"}]},
          {"name": "Rig", "from": "Rig.template.json"},
          {"name": "Bench", "from": "_Module1/Scenes/Bench.template.json"},
          {"name": "Sequence", "components": [{"type": "ORVSequenceManager", "autoStartSequence": true,
           "experienceId": "bench", "logEvents": true, "taskGraph": {
            "startNodeId": "start", "startNodes": [{"nodeId": "start"}], "endNodes": [{"nodeId": "end"}],
            "taskNodes": [{"nodeId": "black", "taskName": "Trace Black"},
                          {"nodeId": "fold", "taskName": "Fold Film"},
                          {"nodeId": "silver", "taskName": "Trace Silver"},
                          {"nodeId": "fabric", "taskName": "Lay Fabric"}],
            "connections": [{"outputNodeId": "start", "inputNodeId": "black"},
                            {"outputNodeId": "black", "inputNodeId": "fold", "connectionType": "Success"},
                            {"outputNodeId": "fold", "inputNodeId": "silver", "connectionType": "Success"},
                            {"outputNodeId": "silver", "inputNodeId": "fabric", "connectionType": "Success"},
                            {"outputNodeId": "fabric", "inputNodeId": "end", "connectionType": "Success"}]}}]}]})");
    }
};

} // namespace Tests
