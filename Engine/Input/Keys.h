#pragma once

#include <bitset>
#include <utility>
#include <vector>

#include "Engine/Core/Names.h"
#include "Engine/Scene/Service.h"

namespace Engine {

// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, KeypadEnter,
};
// clang-format on

/// The keyboard, as it stands for the whole of a frame.
class Keys final : public Service {
public:
    /// For the host. It shows in the next frame; even the shortest tap is held for one.
    void Set(KeyCode key, bool down) { changes.emplace_back(key, down); }

    bool IsDown(KeyCode key) const { return Has(now, key); }
    bool WentDown(KeyCode key) const { return Has(now & ~before, key); }
    bool WentUp(KeyCode key) const { return Has(before & ~now, key); }

private:
    using KeySet = std::bitset<EnumNames<KeyCode>().size()>;

    static bool Has(const KeySet& keys, KeyCode key);
    void OnFrameStart() override;

    std::vector<std::pair<KeyCode, bool>> changes;
    KeySet now;
    KeySet before;
};

} // namespace Engine
