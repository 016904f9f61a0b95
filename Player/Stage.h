#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scene/World.h"

namespace Player {

class Display;
class Window;

/// A world being played: it runs the frames and prints the log.
class Stage : public Engine::Referable {
public:
    static constexpr float kFrame = 1.0f / 90;

    explicit Stage(Engine::WorldSettings settings);
    ~Stage() override;

    Engine::World& GetWorld() { return world; }

    /// From then on the world is seen, heard and worked in real time. Throws when it cannot open.
    void OpenWindow();

    /// False once the window has been closed.
    bool IsOpen() const;

    /// Without a window it runs as fast as it can, but takes real time while the world waits for something
    /// outside. Throws once the window has been closed.
    void RunFrame();

    /// In pixels: the window's, or without one a picture's.
    Engine::Vec2 ViewSize() const;

    /// The view, as the bytes of a PNG file.
    std::string TakePicture();

    /// Starts keeping log lines for `TakeLogLine`.
    void KeepLog() { keepsLog = true; }

    /// Drops the kept lines up to and including the first that holds `text`; false if that is all of them.
    bool TakeLogLine(std::string_view text);

private:
    void Print(const Engine::LogMessage& message);

    // Ahead of the world, which logs while it is destroyed.
    std::deque<std::string> unreadLog;
    bool keepsLog = false;
    Engine::World world;
    std::unique_ptr<Window> window;
    std::unique_ptr<Display> offscreen; ///< Started by the first picture that is taken without a window.
};

} // namespace Player
