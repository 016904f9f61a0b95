#pragma once

#include <deque>

#include "Player/Controls/Gesture.h"
#include "Player/Controls/MouseHand.h"
#include "Player/Controls/Walker.h"
#include "Player/Controls/WidgetPointer.h"
#include "Player/Drawing/Extras.h"

namespace Player {

/// Turns the mouse and the keyboard into a student at the bench.
///
/// Gestures are played in order and spread over frames, so that a stroke keeps its shape and no click is
/// lost when many arrive together after a slow drawing.
class Controls {
public:
    enum class Cursor { Arrow, Hand, Crosshair };

    void Add(Gesture::Any gesture) { waiting.push_back(std::move(gesture)); }

    /// Once a frame, before the world's step. `size` is the window's, in the units of `Gesture::Move`.
    void Update(Engine::Vec2 size, float seconds);

    Extras GetExtras() const { return {widgets.GetHighlight(), Hint(), showsGizmos}; }
    Cursor GetCursor() const;

private:
    void FollowKeys(float seconds);
    void PlayWaiting();

    void Play(const Gesture::Move& move) { pointer = move.pixel; }
    void Play(Gesture::Press);
    void Play(Gesture::Release);
    void Play(Gesture::RightClick);
    void Play(const Gesture::Wheel& wheel);
    static void Play(const Gesture::Key& key);
    static void Play(const Gesture::Typing& typing);
    static void Play(Gesture::Erase);

    /// Nothing while an overlay is in the way.
    Pointed UnderPointer() const;
    std::string Hint() const;

    std::deque<Gesture::Any> waiting;
    WidgetPointer widgets;
    MouseHand hand;
    Walker walker;
    Engine::Vec2 screen{View::kUsualSize};
    Engine::Vec2 pointer;
    std::optional<Engine::Vec2> pressedAt; ///< While the button is down.
    bool pressTookHold = false;
    Engine::Ref<Engine::SceneObject> takeable; ///< What a click would pick up if the hand were empty.
    bool showsGizmos = false;
};

} // namespace Player
