/*
 * Prints what the type registry knows, either as a list of types or as a full account of one. With
 * a name, `Describe` looks the type up and works through a growing list of records: printing the
 * fields of one entry can append further records, which then get sections of their own.
 * Properties, operations and commands follow, each turned into a line of text by a function handed
 * to `PrintSection`.
 */
#include <algorithm>
#include <iostream>

#include "Engine/Core/Lists.h"
#include "Engine/Core/Text.h"
#include "Player/Commands.h"

namespace Player {
namespace {

using namespace Engine;

// A type that can be made both as a component and as an asset appears in both lists.
void ListTypes() {
    std::vector<std::string> components;
    std::vector<std::string> assets;
    for (const TypeInfo* type : AllTypes().All()) {
        const std::string& name = AllTypes().NameOf(*type);
        if (type->newComponent) components.push_back(name);
        if (type->newAsset) assets.push_back(type->menu.empty() ? name : Format("{0}  (\"{1}\")", name, type->menu));
    }
    std::ranges::sort(components);
    std::ranges::sort(assets);
    std::cout << "Components\n  " << Join(components, "\n  ") << "\n\nAssets, with their authoring menus\n  "
              << Join(assets, "\n  ") << "\n";
}

void PrintField(const FieldInfo& field, const void* defaults) {
    std::cout << "    " << field.name << ": " << field.kind->Name();
    // A record's defaults are shown where the record is.
    const Json value = defaults ? field.kind->Write(field.In(defaults), Audience::Person) : Json();
    // `As` gives null for a value of another kind, so the test for emptiness comes second.
    const bool isEmptyList = value.As<Json::Array>() && value.As<Json::Array>()->empty();
    if (!value.IsNull() && !value.As<Json::Object>() && !isEmptyList) std::cout << " = " << value.Dump();
    if (field.range) std::cout << Format(", from {0} to {1}", field.range->low, field.range->high);
    if (field.multiline) std::cout << ", several lines";
    std::cout << "\n";
    if (!field.tooltip.empty()) std::cout << "        " << field.tooltip << "\n";
}

/// Adds the records that the fields hold to `shown`, to be printed in their turn.
void PrintFields(const TypeInfo& type, std::vector<const TypeInfo*>& shown) {
    // This pointer keeps the instance alive while `PrintField` reads the defaults out of it. A
    // type that cannot be made has none, and its fields print without values.
    const std::shared_ptr<void> defaults = type.newInstance ? type.newInstance() : nullptr;
    std::string group;
    for (const FieldInfo& field : type.fields) {
        if (field.hidden) continue;
        // A heading appears when the group differs from that of the last visible field. Hidden
        // fields are skipped first, so a group of hidden fields alone gets no heading.
        if (std::exchange(group, field.group) != field.group) std::cout << "  [" << group << "]\n";
        PrintField(field, defaults.get());
        const TypeInfo* record = field.kind->Record();
        if (record && !Contains(shown, record)) shown.push_back(record);
    }
}

std::string ResultOf(const OperationInfo& operation) { return operation.result ? ": " + operation.result->Name() : ""; }

std::string Signature(const OperationInfo& operation) {
    std::vector<std::string> parameters;
    for (const Kind* kind : operation.parameters) parameters.push_back(kind->Name());
    // Defaults belong to the parameters after the required ones: with two required, `defaults[0]`
    // is added to `parameters[2]`.
    for (std::size_t i = 0; i < operation.defaults.size(); ++i)
        parameters[operation.RequiredCount() + i] += " = " + operation.defaults[i].Dump();
    return operation.name + "(" + Join(parameters, ", ") + ")" + ResultOf(operation);
}

template <class Line>
void PrintSection(std::string_view heading, const std::vector<OperationInfo>& members, Line line) {
    if (!members.empty()) std::cout << "\n" << heading << "\n";
    for (const OperationInfo& member : members) std::cout << "    " << line(member) << "\n";
}

} // namespace

ExitStatus Describe(const std::string& typeName) {
    if (typeName.empty()) {
        ListTypes();
        return ExitStatus::Success;
    }
    Problems problems;
    Reader reader(problems, "orv", "describe");
    const TypeInfo* type = AllTypes().Find(typeName, reader);
    if (!type) return Refuse(problems);

    std::cout << type->fullName << (type->menu.empty() ? "" : Format(", made with: orv new \"{0}\"", type->menu))
              << "\n";
    std::vector<const TypeInfo*> shown{type};
    // The loop goes by index because `PrintFields` appends to `shown`, which may move its elements
    // and would break iterators. It ends even when records hold each other, since a record already
    // in the list is not added again.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        std::cout << (i == 0 ? "\nFields\n" : "\nFields of " + shown[i]->name + "\n");
        PrintFields(*shown[i], shown);
    }
    PrintSection("Properties", type->properties, [](const OperationInfo& it) { return it.name + ResultOf(it); });
    PrintSection("Operations", type->operations, Signature);
    PrintSection("Commands", type->commands, [](const OperationInfo& it) { return "\"" + it.name + "\""; });
    return ExitStatus::Success;
}

} // namespace Player
