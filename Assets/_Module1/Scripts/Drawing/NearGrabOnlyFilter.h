#pragma once

#include "Engine/Input/Grabbable.h"

namespace ORV::Module1::Drawing {

/// Lets the grabbable on its object be taken only by a hand that is at it.
class NearGrabOnlyFilter final : public Engine::SelectFilter {
public:
    float maxGrabDistance = 0.12f;
    bool logRejections = false;

    bool Process(const Engine::HandInteractor* interactor, const Engine::Grabbable* interactable) const override;

    static void Describe(Engine::Type<NearGrabOnlyFilter>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Grabbable> grab;
};

} // namespace ORV::Module1::Drawing
