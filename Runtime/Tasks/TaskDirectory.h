#pragma once

#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "Runtime/Tasks/ORVTask.h"

namespace ORV {

/// The tasks of all loaded scenes by name, active or not. Use it within one frame.
class TaskDirectory {
public:
    /// False, having logged why, when there is no task or when two share a name.
    bool Load();

    ORVTask* Find(const std::string& taskName) const;

    /// In the order of the scenes.
    std::vector<std::string> Names() const;

private:
    std::vector<ORVTask*> tasks;
    std::pmr::monotonic_buffer_resource memory;
    std::pmr::unordered_map<std::string, ORVTask*> tasksByName{&memory};
};

} // namespace ORV
