#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/Service.h"

namespace Engine {

enum class HandSide { Right, Left };
enum class HandJoint { Wrist, Palm, ThumbTip, IndexTip, MiddleTip, RingTip, LittleTip };

struct HandInput {
    bool tracked = false;
    bool grip = false;
    Pose pose; ///< Where it holds things. Its ray runs along Z.
    std::array<std::optional<Pose>, EnumNames<HandJoint>().size()> joints;

    /// For a host that cannot see fingers: the hand is tracked, with thumb and index finger pinched at `at`.
    void Place(const Pose& at);

    /// Nothing while the hand is not tracked or the joint cannot be seen.
    std::optional<Pose> Joint(HandJoint joint) const;
};

/// A source of hand poses that the host offers, under its own name.
struct HandTracker {
    std::string id;
    bool running = false;
};

struct StylusInput {
    bool connected = false;
    HandSide side = HandSide::Right;
    Pose pose; ///< Of its tip.
    float tipPressure = 0;
    float middlePressure = 0;
    bool frontButton = false;
    bool backButton = false;
};

struct HapticPulse {
    HandSide side = HandSide::Right;
    float amplitude = 0;
    float seconds = 0;
};

/// All that passes between the host and the student's hands. The host writes between frames, in world space.
class XRDevice final : public Service {
public:
    std::vector<HandTracker> handTrackers; ///< As the host registers them; none on a device that cannot track hands.
    StylusInput stylus;

    HandInput& Hand(HandSide side) { return side == HandSide::Left ? left : right; }

    void SendPulse(const HapticPulse& pulse) { pulses.push_back(pulse); }

    /// For the host: what has been sent since the last frame began.
    const std::vector<HapticPulse>& Pulses() const { return pulses; }

private:
    void OnFrameStart() override { pulses.clear(); }

    HandInput left;
    HandInput right;
    std::vector<HapticPulse> pulses;
};

/// The execution order of what follows the device, so that everything else sees this frame's poses.
inline constexpr int kTrackingOrder = -100;

} // namespace Engine
