/*
 * Runs a world either in a window or headless, one fixed-length frame per call. With a window, the
 * frame and the picture are delegated to it; otherwise the stage steps the world itself and draws
 * pictures on an offscreen display. Log messages are printed as they arrive and, once keeping is
 * on, queued for `TakeLogLine`.
 */
#include "Player/Stage.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "Engine/Input/XRDevice.h"
#include "Player/Commands.h"
#include "Player/Window/Window.h"

namespace Player {
namespace {

using namespace Engine;

std::string_view Label(LogLevel level) {
    if (level == LogLevel::Log) return "[info] ";
    return level == LogLevel::Warning ? "[warning] " : "[error] ";
}

} // namespace

Stage::Stage(WorldSettings settings) : world(AllTypes(), std::move(settings)) {
    world.log.onMessage.Add(this, &Stage::Print);
    // The mouse and the script steps stand in for the student's hands.
    world.Use<XRDevice>().handTrackers.push_back({.id = "Simulated", .running = true});
}

// Defined here because the header only declares `Window` and `Display`, and destroying their
// pointers needs the full types.
Stage::~Stage() = default;

void Stage::OpenWindow() { window = std::make_unique<Window>(world); }

bool Stage::IsOpen() const { return !window || window->IsOpen(); }

void Stage::RunFrame() {
    if (!IsOpen()) throw std::runtime_error("the window was closed");
    // The window steps the world itself, so falling through would step it twice.
    if (window) return window->RunFrame(kFrame);
    if (world.IsWaitingOnOutside()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
    world.Step(kFrame);
}

Vec2 Stage::ViewSize() const { return window ? window->Size() : Vec2(View::kUsualSize); }

std::string Stage::TakePicture() {
    if (window) return window->TakePicture();
    if (!offscreen) offscreen = std::make_unique<Display>(Display::Kind::Offscreen);
    return offscreen->TakePicture({});
}

bool Stage::TakeLogLine(std::string_view text) {
    bool found = false;
    // The pop also runs after the match, before the condition is tested again. With lines a, b, c
    // and the text b, both a and b are dropped and c stays for the next call.
    for (; !found && !unreadLog.empty(); unreadLog.pop_front())
        found = unreadLog.front().find(text) != std::string::npos;
    return found;
}

void Stage::Print(const LogMessage& message) {
    std::string line = std::string(Label(message.level)) + message.text;
    std::cout << line << (message.stackTrace.empty() ? "" : "\n") << message.stackTrace << std::endl;
    if (keepsLog) unreadLog.push_back(std::move(line));
}

} // namespace Player
