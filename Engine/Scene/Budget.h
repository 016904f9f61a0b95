#pragma once

#include <string>

namespace Engine {

/// What one load, or the copies made in one frame, may make. Templates that place, refer to or copy
/// templates multiply, so a few small files could otherwise fill the memory. The bounds are far above
/// what any lesson makes.
class Budget {
public:
    static constexpr int kMostObjects = 200'000;
    static constexpr int kMostComponents = 200'000;
    static constexpr int kMostListeners = 200'000;

    struct Cost {
        int objects = 0;
        int components = 0;
        int listeners = 0;
    };

    /// Takes `cost` if what is left covers it, and gives an empty text. Otherwise the budget is spent,
    /// and this and every later call give what was too much, as "more than 200000 objects".
    std::string Take(const Cost& cost);

    /// Spends what is left, for a reason of the same form.
    void Spend(std::string reason);

    bool IsSpent() const { return !overrun.empty(); }

    /// What was too much; empty while the budget is not spent.
    const std::string& Overrun() const { return overrun; }

private:
    Cost taken;
    std::string overrun;
};

} // namespace Engine
