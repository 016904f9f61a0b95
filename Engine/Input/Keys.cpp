#include "Engine/Input/Keys.h"

namespace Engine {

bool Keys::Has(const KeySet& keys, KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return key != KeyCode::None && index < keys.size() && keys[index];
}

void Keys::OnFrameStart() {
    before = now;
    auto change = changes.begin();
    // A second change of one key waits for the next frame, along with all that came after it.
    for (; change != changes.end() && !Has(now ^ before, change->first); ++change)
        now.set(static_cast<std::size_t>(change->first), change->second);
    changes.erase(changes.begin(), change);
}

} // namespace Engine
