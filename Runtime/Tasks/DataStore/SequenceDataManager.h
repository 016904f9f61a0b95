#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Runtime/Tasks/DataStore/DataRecords.h"

namespace ORV {

/// A blackboard for data passed between tasks, with a type per key, a record of who wrote and read what,
/// and a cap on its size. It stands alone: the sequence manager's shared data is another store.
///
/// Keys are listed in the order they were first stored.
class SequenceDataManager final : public Engine::Component {
public:
    using Names = std::vector<std::string>;
    using TaskId = std::optional<std::string>;

    bool enforceDataTypes = true;
    bool logDataOperations = true;
    int maxDataEntries = 1000;

    Engine::Event<std::string, Engine::Value> onDataSet;
    Engine::Event<std::string, Engine::Value> onDataRetrieved;
    Engine::Event<std::string> onDataRemoved;
    Engine::Event<std::string, std::string> onDataValidationFailed; ///< With the key and the message.

    /// A new key in a full store first evicts a quarter of the cap, least recently accessed first.
    void SetData(const std::string& key, const Engine::Value& value, const TaskId& producerTaskId = {},
                 std::shared_ptr<DataMetadata> metadata = {});
    Engine::Value GetData(const std::string& key, const TaskId& consumerTaskId = {});

    template <class T>
    T GetData(const std::string& key, std::type_identity_t<T> defaultValue = {}, const TaskId& consumerTaskId = {}) {
        return GetDataOfType(key, Engine::ValueType::Of<T>(), consumerTaskId).Or(std::move(defaultValue));
    }

    bool RemoveData(const std::string& key);

    /// Also true of a key that holds nothing.
    bool HasData(const std::string& key) const { return sequenceData.contains(key); }
    Names GetAllKeys() const;
    Engine::OrderedMap<Engine::Value> GetAllData() const;

    /// Registered types go too. Raises nothing.
    void ClearAllData();

    std::optional<DataFlowInfo> GetDataFlowInfo(const std::string& key) const;
    Names GetDataProducedByTask(const std::string& taskId) const { return KeysWith(&Entry::producers, taskId); }
    Names GetDataConsumedByTask(const std::string& taskId) const { return KeysWith(&Entry::consumers, taskId); }

    /// The tasks that read something this one wrote.
    Names GetDependentTasks(const std::string& producerTaskId) const;

    /// Holds until a value is stored, whose own type then takes over.
    void RegisterDataType(const std::string& key, const Engine::ValueType* expectedType);

    /// Gives the keys that are missing.
    Names ValidateRequiredData(Names requiredKeys) const;

    /// Only logs: constraints are not enforced.
    void SetDataConstraint(const std::string& key, const std::function<bool(const Engine::Value&)>& constraint) const;

    DataStorageStats GetStorageStats() const;
    DataSnapshot CreateSnapshot() const;

    /// Restores values and metadata alone, past the cap and without events. A restored entry is not evicted
    /// until it has been accessed.
    void RestoreFromSnapshot(const std::optional<DataSnapshot>& snapshot);

    static void Describe(Engine::Type<SequenceDataManager>& type);

private:
    struct Entry {
        std::int64_t place = 0; ///< Rises with each new key.
        Engine::Value value;
        Names producers;
        Names consumers;
        std::optional<Engine::DateTime> lastAccess;
        std::int64_t lastUse = 0; ///< Rises with each access, also within one frame; 0 until accessed.
    };

    Engine::Value GetDataOfType(const std::string& key, const Engine::ValueType& type, const TaskId& consumerTaskId);
    bool CheckType(const std::string& key, const Engine::Value& value);
    Entry& Store(const std::string& key, const Engine::Value& value);
    void Touch(Entry& entry);
    void CleanOldData();
    Names KeysWith(Names Entry::*tasks, const std::string& taskId) const;
    Engine::Logger Log() const { return {logDataOperations}; }

    // Not an `OrderedMap`, whose removals are too slow for an eviction.
    std::map<std::string, Entry> sequenceData;
    std::map<std::string, const Engine::ValueType*> dataTypes;
    std::map<std::string, std::shared_ptr<DataMetadata>> dataMetadata;
    std::int64_t keysAdded = 0;
    std::int64_t accesses = 0;
};

} // namespace ORV
