/*
 * Links two pairs of task and controller by events at creation: a started task begins its
 * controller's sequence, and a finished sequence signals a pass on its task. The pairs know
 * nothing of each other, so nothing here makes silver wait for black.
 */
#include "Assets/_Module1/Scripts/Affordances/Module1ORVBridge.h"

#include "Engine/Core/Text.h"

namespace ORV::Module1::Affordances {

using namespace Engine;

void Module1ORVBridge::Describe(Type<Module1ORVBridge>& type) {
    type.Group("ORV Tasks");
    type.Field("blackTask", &Module1ORVBridge::blackTask);
    type.Field("silverTask", &Module1ORVBridge::silverTask);
    type.Group("Scene-side targets");
    type.Field("blackController", &Module1ORVBridge::blackController).Tooltip("Switch its playOnStart off");
    type.Field("silverController", &Module1ORVBridge::silverController).Tooltip("Switch its playOnStart off");
    type.Field("foldTask", &Module1ORVBridge::foldTask).Hidden();
    type.Field("plasticFold", &Module1ORVBridge::plasticFold).Hidden();
    type.Field("sharpiePens", &Module1ORVBridge::sharpiePens).Hidden();
}

void Module1ORVBridge::OnCreate() {
    Tie("Black", blackTask, blackController);
    Tie("Silver", silverTask, silverController);
}

void Module1ORVBridge::Tie(std::string_view ink, Ref<ORVTask> task, Ref<TemplateController> controller) {
    // Captures by copy because both lambdas outlive this call. The ink is only a view, so callers
    // must pass text that lasts, as the literals in OnCreate do.
    const auto begin = [=] {
        LogInfo("[Module1ORVBridge] {0} task started: beginning {1} sequence.", ink, ToLower(ink));
        if (controller) controller->BeginSequence();
    };
    const auto pass = [=] {
        LogInfo("[Module1ORVBridge] {0} sequence complete → signaling pass on {0} task.", ink);
        if (task) task->SignalPass();
    };
    // Each side is subscribed separately, so one may be unassigned.
    if (task) task->onTaskStarted.Add(this, begin);
    if (controller) controller->onSequenceComplete.Add(this, pass);
}

} // namespace ORV::Module1::Affordances
