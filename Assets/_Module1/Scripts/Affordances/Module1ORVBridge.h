#pragma once

#include <string_view>
#include <vector>

#include "Assets/_Module1/Scripts/Affordances/TemplateController.h"
#include "Assets/_Module1/Scripts/Drawing/PlasticFilmFold.h"
#include "Assets/_Module1/Scripts/Drawing/SharpiePen.h"
#include "Runtime/Tasks/ORVTask.h"

namespace ORV::Module1::Affordances {

/// Ties each tracing task to its rings: the task's start begins them, and their end passes the task.
/// Folding the film and changing the ink are left to the scene.
class Module1ORVBridge final : public Engine::Component {
public:
    Engine::Ref<ORVTask> blackTask;
    Engine::Ref<ORVTask> silverTask;
    Engine::Ref<TemplateController> blackController;
    Engine::Ref<TemplateController> silverController;

    // Read by nothing; scenes that set them still load.
    Engine::Ref<ORVTask> foldTask;
    Engine::Ref<Drawing::PlasticFilmFold> plasticFold;
    std::vector<Engine::Ref<Drawing::SharpiePen>> sharpiePens;

    static void Describe(Engine::Type<Module1ORVBridge>& type);

private:
    void OnCreate() override;
    void Tie(std::string_view ink, Engine::Ref<ORVTask> task, Engine::Ref<TemplateController> controller);
};

} // namespace ORV::Module1::Affordances
