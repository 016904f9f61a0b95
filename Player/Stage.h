#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "Engine/Scene/World.h"
#include "Player/Drawing/Display.h"

namespace Player {

/// A world being played: it runs the frames and prints the log.
class Stage : public Engine::Referable {
public:
    static constexpr float kFrame = 1.0f / 90;

    explicit Stage(Engine::WorldSettings settings);

    Engine::World& GetWorld() { return world; }

    /// Runs as fast as it can, but takes real time while the world waits for something outside.
    void RunFrame();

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
    std::optional<Display> display;
};

} // namespace Player
