#pragma once

#include "Assets/_Module1/Scripts/Drawing/SharpiePen.h"
#include "Engine/Input/StylusHandler.h"

namespace ORV::Module1::Drawing {

/// Makes a pen's line as wide as the stylus is pressed hard. Contact alone decides whether it paints.
class StylusBrushPressure final : public Engine::Component {
public:
    Engine::Ref<Engine::StylusHandler> stylus;
    Engine::Ref<SharpiePen> sharpiePen;
    float minRadius = 0.0005f;
    float maxRadius = 0.003f;
    float pressureThreshold = 0.05f;

    static void Describe(Engine::Type<StylusBrushPressure>& type);

private:
    void OnReset() override { sharpiePen = GetComponent<SharpiePen>(); }
    void OnUpdate() override;
};

} // namespace ORV::Module1::Drawing
