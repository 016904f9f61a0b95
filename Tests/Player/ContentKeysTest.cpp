#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Engine/Core/Lists.h"
#include "Engine/Core/Text.h"
#include "Player/Commands.h"

// Scenes, assets and scripts name types, fields, enumeration members and operations by the names that the
// C++ gives them. This holds those names against a list that is checked in, so that a renamed class or
// member, or a class moved into another namespace, shows as a change to that list.
namespace Tests {
namespace {

using namespace Engine;

constexpr const char* kListFile = "Tests/Player/ContentKeys.txt";

std::string Parameters(const OperationInfo& operation) {
    std::vector<std::string> kinds;
    for (const Kind* kind : operation.parameters) kinds.push_back(kind->Name());
    return "(" + Join(kinds, ", ") + ")";
}

/// The records that `type`'s fields and operations hold or take, which files spell out field by field.
void AddRecords(const TypeInfo& type, std::vector<const TypeInfo*>& types) {
    const auto add = [&](const Kind* kind) {
        const TypeInfo* record = kind ? kind->Record() : nullptr;
        if (record && !Contains(types, record)) types.push_back(record);
    };
    for (const FieldInfo& field : type.fields) add(field.kind);
    for (const OperationInfo& operation : type.operations) {
        for (const Kind* parameter : operation.parameters) add(parameter);
    }
}

/// Every name that content may write, one a line that starts with its type's full name. A field's kind
/// spells out an enumeration's members. Hidden fields are there too: old scenes still set them.
std::vector<std::string> ContentKeys() {
    const TypeRegistry& registry = Player::AllTypes();
    std::vector<const TypeInfo*> types = registry.All();
    for (std::size_t i = 0; i < types.size(); ++i) AddRecords(*types[i], types);
    std::ranges::sort(types, {}, &TypeInfo::fullName);

    std::vector<std::string> keys;
    for (const TypeInfo* type : types) {
        const std::string& name = type->fullName;
        std::string heading = name;
        if (Contains(registry.All(), type) && registry.NameOf(*type) != name)
            heading += ", or " + registry.NameOf(*type);
        std::vector<std::string> bases;
        for (const std::string& base : type->baseNames) {
            if (!Contains(bases, base)) bases.push_back(base);
        }
        if (!bases.empty()) heading += ", also " + Join(bases, ", ");
        keys.push_back(heading);
        for (const FieldInfo& field : type->fields)
            keys.push_back(Format("{0} field {1}: {2}", name, field.name, field.kind->Name()));
        for (const OperationInfo& property : type->properties)
            keys.push_back(Format("{0} property {1}", name, property.name));
        for (const OperationInfo& operation : type->operations)
            keys.push_back(Format("{0} operation {1}{2}", name, operation.name, Parameters(operation)));
        for (const OperationInfo& command : type->commands)
            keys.push_back(Format("{0} command \"{1}\"", name, command.name));
    }
    return keys;
}

/// The lines of `from` that `to` lacks, each after `mark`.
std::string Missing(std::vector<std::string> from, std::vector<std::string> to, std::string_view mark) {
    std::ranges::sort(from);
    std::ranges::sort(to);
    std::vector<std::string> missing;
    std::ranges::set_difference(from, to, std::back_inserter(missing));
    std::string text;
    for (const std::string& line : missing) text += Format("{0}{1}\n", mark, line);
    return text;
}

TEST(ContentKeysTest, TheNamesThatContentWritesAreTheCheckedInOnes) {
    const std::vector<std::string> keys = ContentKeys();
    if (std::getenv("ORV_ACCEPT_CONTENT_KEYS")) std::ofstream(kListFile, std::ios::binary) << Join(keys, "\n") << "\n";

    std::ifstream file(kListFile, std::ios::binary);
    ASSERT_TRUE(file) << kListFile << " is missing";
    std::vector<std::string> checkedIn;
    for (std::string line; std::getline(file, line);) checkedIn.push_back(line);
    EXPECT_TRUE(keys == checkedIn)
        << "Names that scenes write have changed:\n"
        << Missing(keys, checkedIn, "+ ") << Missing(checkedIn, keys, "- ")
        << "If that is meant, run this test with ORV_ACCEPT_CONTENT_KEYS=1 and let the change to " << kListFile
        << " be reviewed.";
}

} // namespace
} // namespace Tests
