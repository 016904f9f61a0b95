#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace ORV::Module1::Drawing {

/// While it is on, shows a marker on its controller or stylus in place of that one's own model.
class StylusSharpieBinder final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> sharpiePrefab;
    Engine::Vec3 offsetPosition{0, 0, 0.05f};
    Engine::Vec3 offsetEulerAngles{-90, 0, 0};
    std::vector<std::string> hideChildrenByName{"Left Controller Model Parent", "Right Controller Model Parent",
                                                "ControllerModel"};
    bool logTipSanityCheck = true;

    static void Describe(Engine::Type<StylusSharpieBinder>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void LogChildren() const;
    void HideChildren();
    void ShowMarker();
    void CheckTip() const;
    static Engine::Logger Log() { return {true, "[StylusSharpieBinder] "}; }

    Engine::Ref<Engine::SceneObject> spawned;
    std::vector<Engine::Ref<Engine::SceneObject>> hiddenChildren;
};

} // namespace ORV::Module1::Drawing
