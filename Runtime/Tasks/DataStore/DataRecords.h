#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Types/Type.h"

// What a `SequenceDataManager` tells about its contents.
namespace ORV {

struct DataMetadata {
    std::string key;
    std::string description;
    Engine::DateTime createdTime;
    std::optional<std::string> category;
    Engine::OrderedMap<std::string> tags;

    static void Describe(Engine::Type<DataMetadata>& type);
};

/// Where one key's value came from and where it went.
struct DataFlowInfo {
    std::string key;
    const Engine::ValueType* dataType = nullptr;
    std::shared_ptr<DataMetadata> metadata;
    std::vector<std::string> producers;
    std::vector<std::string> consumers;
    Engine::DateTime lastAccessed; ///< The earliest moment if it has not been touched since a restore.
    Engine::Value currentValue;

    std::string ToText() const;

    static void Describe(Engine::Type<DataFlowInfo>& type);
};

struct DataStorageStats {
    int totalEntries = 0;
    int maxEntries = 0;
    Engine::OrderedMap<int> typeBreakdown; ///< By the types' simple names.

    // The times of access. Without any they stay reversed.
    Engine::DateTime oldestEntry = Engine::DateTime::Latest();
    Engine::DateTime newestEntry = Engine::DateTime::Earliest();

    /// A fraction: 1 when the store is full.
    float UsagePercentage() const;

    static void Describe(Engine::Type<DataStorageStats>& type);
};

/// Shares its values and metadata records with the store.
struct DataSnapshot {
    Engine::DateTime timestamp;
    Engine::OrderedMap<Engine::Value> data;
    Engine::OrderedMap<std::shared_ptr<DataMetadata>> metadata;

    static void Describe(Engine::Type<DataSnapshot>& type);
};

} // namespace ORV
