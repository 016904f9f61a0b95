/*
 * Holds the settings that other components change and the pen reads at its next update. Ink and
 * radius can be set through methods or written as fields, but only the methods log or clamp.
 */
#pragma once

#include <span>
#include <vector>

#include "Assets/_Module1/Scripts/Drawing/DrawableSurface.h"
#include "Assets/_Module1/Scripts/Drawing/InkColor.h"
#include "Engine/Physics/Physics.h"

namespace ORV::Module1::Drawing {

/// A marker pen. Every frame it marks the ring segments at its tip, and paints the drawable surfaces there.
class SharpiePen final : public Engine::Component {
public:
    // Metres. SetBrushRadius clamps to these two, so a request of 0.05 becomes 0.02.
    static constexpr float kFinestBrush = 0.0002f;
    static constexpr float kBroadestBrush = 0.02f;

    Engine::Ref<Engine::SceneObject> tipTransform;
    // This is reach, not line width: by default the pen touches within 15 mm of the tip and draws
    // a line of 1.5 mm radius.
    float tipRadius = 0.015f;
    float raycastLength = 0.1f;
    InkColor ink = InkColor::Black;
    float worldBrushRadius = 0.0015f;
    Engine::LayerMask surfaceLayerMask = Engine::kAllLayers;
    bool logFirstContact = false;
    bool logSampledFrame = false;
    bool logInkChanges = true;

    InkColor Ink() const { return ink; }
    void SetInk(InkColor newInk);
    void SetBrushRadius(float worldMeters);
    Engine::SceneObject* TipTransform() const { return tipTransform; }

    void OnDrawGizmos(Engine::Gizmos& gizmos) const override;

    static void Describe(Engine::Type<SharpiePen>& type);

private:
    void OnReset() override { tipTransform = Object().FindChild("Tip"); }
    void OnCreate() override;
    void OnUpdate() override;

    void Touch(const Engine::Collider& collider, Engine::Vec3 tip, bool sampled);
    void Paint(DrawableSurface& surface, Engine::Vec2 uv);
    void LogOverlaps(Engine::Vec3 tip, std::span<Engine::Collider* const> found) const;
    static Engine::Logger Log(bool on = true) { return {on, "[SharpiePen] "}; }

    // Never reset, so a pen logs its first paint once.
    bool loggedFirstPaint = false;
    // Unscaled times in seconds before which each log stays silent. They are separate so that one
    // log does not use up the other's turn.
    float nextSampleLog = 0;
    float nextPaintColorLog = 0;
};

/// Empty entries are skipped.
void SetInkOf(const std::vector<Engine::Ref<SharpiePen>>& pens, InkColor ink);

} // namespace ORV::Module1::Drawing
