/*
 * Translates SDL events into the gestures that the controls understand. `GesturesOf` picks by
 * event type and leaves keys and buttons to helpers. One event may give no gesture, one, or two:
 * pressing Backspace is both a key and an erasure.
 */
#include "Player/Window/Gestures.h"

#include <SDL.h>

#include <map>

namespace Player {
namespace {

using namespace Engine;
using Gestures = std::vector<Gesture::Any>;

KeyCode KeyCodeOf(const SDL_Keysym& key) {
    using enum KeyCode;
    // Relies on both enumerations listing these keys without gaps: `SDLK_c` lies 2 after `SDLK_a`,
    // so it becomes the code 2 after `A`.
    const auto after = [](KeyCode first, int places) { return static_cast<KeyCode>(static_cast<int>(first) + places); };
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return after(A, key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return after(Digit0, key.sym - SDLK_0);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return after(F1, key.sym - SDLK_F1);

    static const std::map<SDL_Keycode, KeyCode> named{
        {SDLK_SPACE, Space},       {SDLK_RETURN, Return},     {SDLK_KP_ENTER, KeypadEnter}, {SDLK_ESCAPE, Escape},
        {SDLK_TAB, Tab},           {SDLK_DELETE, Delete},     {SDLK_BACKSPACE, Backspace},  {SDLK_UP, UpArrow},
        {SDLK_DOWN, DownArrow},    {SDLK_LEFT, LeftArrow},    {SDLK_RIGHT, RightArrow},     {SDLK_LSHIFT, LeftShift},
        {SDLK_LALT, LeftAlt},      {SDLK_LCTRL, LeftControl}, {SDLK_RSHIFT, RightShift},    {SDLK_RALT, RightAlt},
        {SDLK_RCTRL, RightControl}};
    const auto found = named.find(key.sym);
    // A key outside the ranges and the table gives `None`, for which `OfKey` reports nothing.
    return found == named.end() ? None : found->second;
}

Gestures OfKey(const SDL_KeyboardEvent& event) {
    const KeyCode code = KeyCodeOf(event.keysym);
    const bool down = event.state == SDL_PRESSED;
    Gestures gestures;
    // SDL repeats the press while a key is held. Repeats are dropped here, so a held key goes down
    // once, but they pass the next line, so holding Backspace keeps erasing.
    if (code != KeyCode::None && event.repeat == 0) gestures.emplace_back(Gesture::Key{code, down});
    if (code == KeyCode::Backspace && down) gestures.emplace_back(Gesture::Erase{});
    return gestures;
}

Gestures OfButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // The right button acts on its press alone; its release falls through to the empty result
    // below.
    if (event.button == SDL_BUTTON_RIGHT && down) return {Gesture::RightClick{}};
    if (event.button != SDL_BUTTON_LEFT) return {};
    return {down ? Gesture::Any(Gesture::Press{}) : Gesture::Release{}};
}

} // namespace

Gestures GesturesOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Half a pixel is added to point at the pixel's centre: pixel (10, 20) becomes (10.5,
        // 20.5).
        return {Gesture::Move{Vec2(event.motion.x, event.motion.y) + 0.5f}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return OfButton(event.button);
    case SDL_MOUSEWHEEL:
        return {Gesture::Wheel{event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return OfKey(event.key);
    case SDL_TEXTINPUT:
        return {Gesture::Typing{event.text.text}};
    default:
        return {};
    }
}

} // namespace Player
