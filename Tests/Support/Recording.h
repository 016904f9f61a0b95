#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Time.h"

namespace Tests {

/// What an event has been raised with, and when, for as long as this lives.
template <class... Args>
class Recording : public Engine::Referable {
public:
    /// The argument itself where there is one, and otherwise a tuple.
    using Raised = std::conditional_t<sizeof...(Args) == 1, std::tuple_element_t<0, std::tuple<Args..., void>>,
                                      std::tuple<Args...>>;

    explicit Recording(Engine::Event<Args...>& event) : start(Engine::Time::Now()) {
        event.Add(this, [this](const Args&... args) {
            values.push_back(Raised(args...));
            times.push_back(Engine::Time::Now() - start);
        });
    }

    int Count() const { return static_cast<int>(values.size()); }
    const std::vector<Raised>& Values() const { return values; }

    /// In seconds since the recording began.
    const std::vector<float>& Times() const { return times; }

private:
    float start;
    std::vector<Raised> values;
    std::vector<float> times;
};

template <class... Args>
Recording<Args...> Record(Engine::Event<Args...>& event) {
    return Recording<Args...>(event);
}

} // namespace Tests
