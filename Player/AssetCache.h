#pragma once

#include <map>
#include <memory>

namespace Player {

/// What the player has made of each asset: its copy on the graphics card, its decoded sound. The cache
/// keeps no asset alive.
template <class Source, class Made>
class AssetCache {
public:
    /// Constructs it from the asset, the first time.
    Made& Of(const std::shared_ptr<Source>& asset) { return made.try_emplace(asset, *asset).first->second; }

    /// Frees what was made of assets that are gone.
    void Sweep() {
        std::erase_if(made, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<Source>, Made, std::owner_less<>> made;
};

} // namespace Player
