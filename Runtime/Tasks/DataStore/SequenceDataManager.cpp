/*
 * Keeps values by key and records which tasks wrote and read them, evicting old entries when a new
 * key meets a full store. A write passes the type check, makes room if needed, stores the value,
 * then notes the access, the producer and the metadata before listeners hear of it. Reads note the
 * access and the consumer in the same way. Values, types and metadata lie in three maps under the
 * same keys, so removing or clearing has to reach all three. Two rising counters give the order of
 * listing and the order of eviction.
 */
#include "Runtime/Tasks/DataStore/SequenceDataManager.h"

#include <algorithm>

namespace ORV {

using namespace Engine;
using Names = SequenceDataManager::Names;

namespace {

// An absent or empty id leaves no trace, and a repeated one keeps its first position, so the lists
// stay in order of first contact.
void AddOnce(Names& tasks, const SequenceDataManager::TaskId& taskId) {
    if (taskId && !taskId->empty() && !Contains(tasks, *taskId)) tasks.push_back(*taskId);
}

// Looks up without inserting, as operator[] would, so const methods can use it. T has to be a
// pointer type, raw or shared, for a missing key to come back as null.
template <class T>
T FindOrNull(const std::map<std::string, T>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

void SequenceDataManager::SetData(const std::string& key, const Value& value, const TaskId& producerTaskId,
                                  std::shared_ptr<DataMetadata> metadata) {
    if (key.empty()) return Log().Warning("Cannot set data with null or empty key");
    // Checked before the eviction, so that a refused value neither costs other entries their place
    // nor changes anything stored.
    if (!CheckType(key, value)) return;
    // Overwriting a known key adds no entry and so evicts nothing. Evicting before the store keeps
    // the new entry itself out of the selection. With a cap of 1000 and all entries accessed, the
    // 1001st key removes 250 and leaves 751.
    if (CountOf(sequenceData) >= maxDataEntries && !HasData(key)) CleanOldData();

    Entry& entry = Store(key, value);
    Touch(entry);
    AddOnce(entry.producers, producerTaskId);

    // Metadata passed in replaces the record; without it an existing record stays, so a later
    // write by another task keeps the first description and creation time. A default record is
    // made just for a key that has none.
    auto& known = dataMetadata[key];
    if (metadata) known = std::move(metadata);
    if (!known) {
        const std::string description = "Data produced by " + producerTaskId.value_or("unknown task");
        known = std::make_shared<DataMetadata>(DataMetadata{key, description, DateTime::Now(), {}, {}});
    }

    // Raised last, so that a listener that reads the key finds the new value and its metadata. A
    // listener may also remove the key, so entry must not be used from here on.
    onDataSet.Raise(key, value);
    Log().Info("Set data: {0} = {1} (type: {2}, producer: {3})", key, value,
               value.HasValue() ? value.GetType()->Name() : "null", producerTaskId.value_or("unknown"));
}

// A key that holds an empty value is treated like a missing one: no access is counted, no consumer
// recorded and no event raised, although HasData is true of it.
Value SequenceDataManager::GetData(const std::string& key, const TaskId& consumerTaskId) {
    if (key.empty()) return {};
    const std::string consumer = consumerTaskId.value_or("unknown");
    const auto found = sequenceData.find(key);
    if (found == sequenceData.end() || !found->second.value.HasValue()) {
        Log().Info("Data not found: {0} (consumer: {1})", key, consumer);
        return {};
    }

    Entry& entry = found->second;
    Touch(entry);
    AddOnce(entry.consumers, consumerTaskId);
    Value value = entry.value; // A listener may remove the entry.
    onDataRetrieved.Raise(key, value);
    Log().Info("Retrieved data: {0} = {1} (consumer: {2})", key, value, consumer);
    return value;
}

// The key is still needed after the erase, so callers must not pass a reference to the map's own
// key. A type registered for a key that was never stored survives, since the method returns before
// touching the other maps.
bool SequenceDataManager::RemoveData(const std::string& key) {
    if (sequenceData.erase(key) == 0) return false;
    dataTypes.erase(key);
    dataMetadata.erase(key);
    onDataRemoved.Raise(key);
    Log().Info("Removed data: {0}", key);
    return true;
}

Names SequenceDataManager::GetAllKeys() const {
    Names keys;
    for (const auto& [key, entry] : sequenceData) keys.push_back(key);
    // The map iterates alphabetically, so the order of first storing is rebuilt from place. If "b"
    // is stored and then "a", the map yields a, b, their places are 2 and 1, and the result is b,
    // a.
    std::ranges::sort(keys, {}, [&](const std::string& key) { return sequenceData.at(key).place; });
    return keys;
}

OrderedMap<Value> SequenceDataManager::GetAllData() const {
    OrderedMap<Value> values;
    for (const std::string& key : GetAllKeys()) values[key] = sequenceData.at(key).value;
    return values;
}

// The two counters run on instead of restarting. That does no harm, since they are compared with
// each other and with 0, which marks a new or unaccessed entry.
void SequenceDataManager::ClearAllData() {
    const int count = CountOf(sequenceData);
    sequenceData.clear();
    dataTypes.clear();
    dataMetadata.clear();
    if (count > 0) Log().Info("Cleared all data ({0} entries)", count);
}

// Looking at an entry this way does not count as an access, so inspection leaves the eviction
// order alone.
std::optional<DataFlowInfo> SequenceDataManager::GetDataFlowInfo(const std::string& key) const {
    if (!HasData(key)) return {};
    const Entry& entry = sequenceData.at(key);
    return DataFlowInfo{.key = key,
                        .dataType = FindOrNull(dataTypes, key),
                        .metadata = FindOrNull(dataMetadata, key),
                        .producers = entry.producers,
                        .consumers = entry.consumers,
                        .lastAccessed = entry.lastAccess.value_or(DateTime::Earliest()),
                        .currentValue = entry.value};
}

// If A wrote x and y, B read both and C read y, the result is B, C: AddOnce drops the second B. A
// task that read its own data is listed among its dependents.
Names SequenceDataManager::GetDependentTasks(const std::string& producerTaskId) const {
    Names dependents;
    for (const std::string& key : GetDataProducedByTask(producerTaskId)) {
        for (const std::string& consumer : sequenceData.at(key).consumers) AddOnce(dependents, consumer);
    }
    return dependents;
}

void SequenceDataManager::RegisterDataType(const std::string& key, const ValueType* expectedType) {
    if (key.empty() || !expectedType) return;
    dataTypes[key] = expectedType;
    Log().Info("Registered data type: {0} -> {1}", key, expectedType->Name());
}

// The list is a copy that is filtered in place, so the missing keys keep the caller's order. A key
// stored with an empty value counts as present.
Names SequenceDataManager::ValidateRequiredData(Names requiredKeys) const {
    std::erase_if(requiredKeys, [&](const std::string& key) { return HasData(key); });
    return requiredKeys;
}

void SequenceDataManager::SetDataConstraint(const std::string& key, const std::function<bool(const Value&)>&) const {
    Log().Info("Data constraint set for key: {0}", key);
}

DataStorageStats SequenceDataManager::GetStorageStats() const {
    DataStorageStats stats;
    stats.totalEntries = CountOf(sequenceData);
    stats.maxEntries = maxDataEntries;
    // Counts recorded types, not entries: a type registered ahead of its value is included, and an
    // entry that has held nothing but empty values is not, so the sum can differ from
    // totalEntries.
    for (const auto& [key, type] : dataTypes) ++stats.typeBreakdown[type->Name()];
    for (const auto& [key, entry] : sequenceData) {
        if (!entry.lastAccess) continue;
        stats.oldestEntry = std::min(stats.oldestEntry, *entry.lastAccess);
        stats.newestEntry = std::max(stats.newestEntry, *entry.lastAccess);
    }
    return stats;
}

DataSnapshot SequenceDataManager::CreateSnapshot() const {
    DataSnapshot snapshot{DateTime::Now(), GetAllData(), {}};
    for (const auto& [key, metadata] : dataMetadata) snapshot.metadata[key] = metadata;
    return snapshot;
}

void SequenceDataManager::RestoreFromSnapshot(const std::optional<DataSnapshot>& snapshot) {
    if (!snapshot) return;
    // Clearing has to come first, since it also wipes the metadata; the insert below then meets an
    // empty map and takes over the snapshot's records whole.
    ClearAllData();
    for (const auto& [key, value] : snapshot->data) {
        // Store without Touch leaves lastUse at 0, which is what exempts the entry from eviction.
        // It also records the type of each value that is not empty.
        if (!key.empty()) Store(key, value);
    }
    dataMetadata.insert(snapshot->metadata.begin(), snapshot->metadata.end());
    Log().Info("Restored data from snapshot: {0} entries", sequenceData.size());
}

void SequenceDataManager::Describe(Type<SequenceDataManager>& type) {
    using Self = SequenceDataManager;
    type.Field("enforceDataTypes", &Self::enforceDataTypes)
        .Tooltip("Refuse a value that does not fit the type recorded for its key");
    type.Field("logDataOperations", &Self::logDataOperations);
    type.Field("maxDataEntries", &Self::maxDataEntries)
        .Tooltip("At this many, a new key evicts the least recently accessed quarter");
    type.Field("onDataSet", &Self::onDataSet);
    type.Field("onDataRetrieved", &Self::onDataRetrieved);
    type.Field("onDataRemoved", &Self::onDataRemoved);
    type.Field("onDataValidationFailed", &Self::onDataValidationFailed);

    type.Operation("SetData", &Self::SetData).Defaults(nullptr, nullptr);
    // The cast picks the untyped overload, since the name alone could also mean the template.
    type.Operation("GetData", static_cast<Value (Self::*)(const std::string&, const TaskId&)>(&Self::GetData))
        .Defaults(nullptr);
    type.Operation("RemoveData", &Self::RemoveData);
    type.Operation("HasData", &Self::HasData);
    type.Operation("GetAllKeys", &Self::GetAllKeys);
    type.Operation("GetAllData", &Self::GetAllData);
    type.Operation("ClearAllData", &Self::ClearAllData);
    type.Operation("GetDataFlowInfo", &Self::GetDataFlowInfo);
    type.Operation("GetDataProducedByTask", &Self::GetDataProducedByTask);
    type.Operation("GetDataConsumedByTask", &Self::GetDataConsumedByTask);
    type.Operation("GetDependentTasks", &Self::GetDependentTasks);
    type.Operation("ValidateRequiredData", &Self::ValidateRequiredData);
    type.Operation("GetStorageStats", &Self::GetStorageStats);
    type.Operation("CreateSnapshot", &Self::CreateSnapshot);
    type.Operation("RestoreFromSnapshot", &Self::RestoreFromSnapshot);
}

// A mismatch is logged but the value is still returned, and the read has already been counted by
// GetData. The typed GetData then settles on a value or its default through Or.
Value SequenceDataManager::GetDataOfType(const std::string& key, const ValueType& type, const TaskId& consumerTaskId) {
    Value value = GetData(key, consumerTaskId);
    if (value.HasValue() && !type.Accepts(value))
        Log().IfOn().Warning("Data type mismatch for key '{0}': expected {1}, got {2}", key, type, *value.GetType());
    return value;
}

// Lets a value through when enforcement is off, the key has no type yet or the value is empty. The
// last test also guarantees that GetType can be dereferenced for the message.
bool SequenceDataManager::CheckType(const std::string& key, const Value& value) {
    const ValueType* expected = FindOrNull(dataTypes, key);
    if (!enforceDataTypes || !expected || !value.HasValue() || expected->Accepts(value)) return true;

    const std::string message =
        Format("Type mismatch for key '{0}': expected {1}, got {2}", key, *expected, *value.GetType());
    onDataValidationFailed.Raise(key, message);
    Log().Error("{0}", message);
    return false;
}

// A place of 0 marks an entry just created by the lookup; overwriting keeps the old place, while a
// key removed and stored again moves to the end. An empty value leaves the recorded type standing.
SequenceDataManager::Entry& SequenceDataManager::Store(const std::string& key, const Value& value) {
    Entry& entry = sequenceData[key];
    if (entry.place == 0) entry.place = ++keysAdded;
    entry.value = value;
    if (value.HasValue()) dataTypes[key] = value.GetType();
    return entry;
}

// The time serves the statistics and the flow info, the counter serves eviction.
void SequenceDataManager::Touch(Entry& entry) {
    entry.lastAccess = DateTime::Now();
    entry.lastUse = ++accesses;
}

// By the order of access, since every access in one frame has the same time.
void SequenceDataManager::CleanOldData() {
    const auto lastUse = [&](const std::string& key) { return sequenceData.at(key).lastUse; };
    Names keys = GetAllKeys();
    // Restored entries not yet accessed would sort to the front and go first, so they are taken
    // out before the sort.
    std::erase_if(keys, [&](const std::string& key) { return lastUse(key) == 0; });
    std::ranges::sort(keys, {}, lastUse);
    // The clamp keeps resize from growing the list with empty keys: a quarter of 1000 is 250, but
    // if just 100 entries have been accessed, those 100 go.
    keys.resize(Clamp(maxDataEntries / 4, 0, CountOf(keys)));
    // Removal goes through RemoveData, so types and metadata go too and listeners hear of each
    // eviction.
    for (const std::string& key : keys) RemoveData(key);
    Log().Info("Cleaned up old data entries");
}

Names SequenceDataManager::KeysWith(Names Entry::*tasks, const std::string& taskId) const {
    Names keys = GetAllKeys();
    std::erase_if(keys, [&](const std::string& key) { return !Contains(sequenceData.at(key).*tasks, taskId); });
    return keys;
}

} // namespace ORV
