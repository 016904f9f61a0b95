/*
 * Describes the store's record types to the engine by field name and computes the two values that
 * are derived rather than stored: a one-line text for a key's data flow and the fill level of the
 * store. The records hold no logic of their own beyond that; SequenceDataManager fills them.
 */
#include "Runtime/Tasks/DataStore/DataRecords.h"

namespace ORV {

using namespace Engine;

void DataMetadata::Describe(Type<DataMetadata>& type) {
    type.Field("key", &DataMetadata::key);
    type.Field("description", &DataMetadata::description);
    type.Field("createdTime", &DataMetadata::createdTime);
    type.Field("category", &DataMetadata::category);
    type.Field("tags", &DataMetadata::tags);
}

std::string DataFlowInfo::ToText() const {
    return Format("Data '{0}': {1} producers, {2} consumers, last accessed {3}", key, producers.size(),
                  consumers.size(), lastAccessed);
}

void DataFlowInfo::Describe(Type<DataFlowInfo>& type) {
    type.Field("key", &DataFlowInfo::key);
    type.Field("metadata", &DataFlowInfo::metadata);
    type.Field("producers", &DataFlowInfo::producers);
    type.Field("consumers", &DataFlowInfo::consumers);
    type.Field("lastAccessed", &DataFlowInfo::lastAccessed);
    type.Field("currentValue", &DataFlowInfo::currentValue);
    type.Property("dataType", [](DataFlowInfo& self) { return self.dataType; });
}

// Both counts are cast before dividing, since integer division would give 0 for 250 of 1000
// instead of 0.25. A cap of zero or less gives 0 rather than a division by zero. A restore may go
// past the cap, so 1200 of 1000 gives 1.2.
float DataStorageStats::UsagePercentage() const {
    return maxEntries > 0 ? static_cast<float>(totalEntries) / static_cast<float>(maxEntries) : 0;
}

void DataStorageStats::Describe(Type<DataStorageStats>& type) {
    type.Field("totalEntries", &DataStorageStats::totalEntries);
    type.Field("maxEntries", &DataStorageStats::maxEntries);
    type.Field("typeBreakdown", &DataStorageStats::typeBreakdown);
    type.Field("oldestEntry", &DataStorageStats::oldestEntry);
    type.Field("newestEntry", &DataStorageStats::newestEntry);
    type.Property("UsagePercentage", &DataStorageStats::UsagePercentage);
}

void DataSnapshot::Describe(Type<DataSnapshot>& type) {
    type.Field("timestamp", &DataSnapshot::timestamp);
    type.Field("data", &DataSnapshot::data);
    type.Field("metadata", &DataSnapshot::metadata);
}

} // namespace ORV
