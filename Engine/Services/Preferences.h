#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Service.h"

namespace Engine {

/// Texts under text keys, kept from one run to the next. Failures are logged, never thrown.
class Preferences final : public Service {
public:
    Preferences();

    bool Has(std::string_view key) const { return values.Contains(key); }
    std::vector<std::string> Keys() const { return values.Keys(); }

    /// Empty when there is no such key.
    std::string Get(std::string_view key) const;
    void Set(std::string_view key, std::string value);
    void Delete(std::string_view key);

    /// Also happens when the application quits.
    void Save();

private:
    void OnQuit() override { Save(); }

    OrderedMap<std::string> values;
    bool changed = false;
    bool fileUnreadable = false;
};

} // namespace Engine
