#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "Player/Controls/Controls.h"
#include "Player/Drawing/Display.h"
#include "Player/Sound/Speaker.h"

struct SDL_Cursor;
struct SDL_WindowEvent;

namespace Player {

/// Plays a world on the desktop. Frames keep their fixed length and follow the real clock; when drawing is
/// slow, fewer of them are drawn.
class Window {
public:
    /// Throws, with a sentence for the user, when it cannot open.
    explicit Window(Engine::World& world);

    /// False once the user has closed it, or the process has been told to end.
    bool IsOpen() const { return isOpen; }

    /// Does not return while the window is minimised: the world stands still.
    void RunFrame(float seconds);

    std::string TakePicture() { return display.TakePicture(controls.GetExtras()); }
    Engine::Vec2 Size() const { return display.Size(); }

private:
    using Clock = std::chrono::steady_clock;

    void TakeEvents();
    void Handle(const SDL_WindowEvent& event);
    void SetMinimised(bool minimised);
    void DrawIfThereIsTime(float seconds);

    Engine::World& world;
    Display display;
    Speaker speaker;
    Controls controls;
    std::array<std::shared_ptr<SDL_Cursor>, 3> cursors; ///< By `Controls::Cursor`.
    Clock::time_point frameEnd = Clock::now();
    Clock::time_point lastDrawn;
    bool isOpen = true;
    bool isMinimised = false;
};

} // namespace Player
