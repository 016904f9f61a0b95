/*
 * Drives a world in real time from a desktop window. Each frame takes the pending events, updates
 * the controls, steps the world and the sound, and then draws and sleeps if the schedule allows.
 * `frameEnd` holds the moment the current frame should end, and comparing it with the clock
 * decides between waiting and skipping a drawing.
 */
#include "Player/Window/Window.h"

#include <SDL.h>

#include <thread>

#include "Player/Window/Gestures.h"

namespace Player {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// The world does not make up for a longer stall.
constexpr auto kLongestCatchUp = 500ms;

/// A world too slow for the real clock is still drawn this often.
constexpr auto kLongestUndrawn = 150ms;

std::shared_ptr<SDL_Cursor> NewCursor(SDL_SystemCursor shape) {
    return {SDL_CreateSystemCursor(shape), SDL_FreeCursor};
}

} // namespace

Window::Window(World& world)
    : world(world),
      display(Display::Kind::Window, world.content.GetProject().name), cursors{NewCursor(SDL_SYSTEM_CURSOR_ARROW),
                                                                               NewCursor(SDL_SYSTEM_CURSOR_HAND),
                                                                               NewCursor(SDL_SYSTEM_CURSOR_CROSSHAIR)} {
}

void Window::RunFrame(float seconds) {
    TakeEvents();
    Guarded([&] { controls.Update(display.Size(), seconds); });
    world.Step(seconds);
    speaker.Update();
    DrawIfThereIsTime(seconds);
}

void Window::TakeEvents() {
    // The choice between waiting and polling is made anew for each event. Minimising therefore
    // blocks the loop here, and the event that restores the window turns it back to polling, which
    // ends when the queue is empty. A quit ends it at once.
    for (SDL_Event event; isOpen && (isMinimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0;) {
        if (event.type == SDL_QUIT) isOpen = false;
        if (event.type == SDL_WINDOWEVENT) Handle(event.window);
        for (Gesture::Any& gesture : GesturesOf(event)) controls.Add(std::move(gesture));
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return world.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
        return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return SetMinimised(false);
    default:
        return;
    }
}

// World and sound are paused together, so that no sound runs on while the world stands still.
void Window::SetMinimised(bool minimised) {
    isMinimised = minimised;
    speaker.SetPaused(minimised);
    world.SetPaused(minimised);
}

void Window::DrawIfThereIsTime(float seconds) {
    const Clock::time_point now = Clock::now();
    const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    // The schedule advances by one frame but never lags more than 500 ms. After a stall of 2 s,
    // only the last half second is caught up, by frames that do not sleep.
    frameEnd = std::max(frameEnd + length, now - kLongestCatchUp);
    // A late frame is left undrawn to gain time, unless 150 ms have passed since the last drawing
    // ended.
    if (now > frameEnd && now - lastDrawn < kLongestUndrawn) return;

    // The array's order in the constructor must match the values of `Controls::Cursor`.
    SDL_Cursor* cursor = cursors.at(static_cast<std::size_t>(controls.GetCursor())).get();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
    display.Show(controls.GetExtras());
    lastDrawn = Clock::now();
    // Returns at once when the frame is already late.
    std::this_thread::sleep_until(frameEnd);
}

} // namespace Player
