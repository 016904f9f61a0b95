/*
 * Fills and walks the tables that let code holding only a `void*` reach a type's members. While a
 * `Type<T>` is being built, `AddField`, `AddOperation` and `AddBase` append entries to its lists,
 * and the chained setters refine the entry just added. Afterwards reading, writing, copying and
 * inspecting take one route: pick the entry, walk its upcasts from the whole instance to the
 * declaring class, apply the stored pointer there, and leave a field's value to its `Kind`.
 */
#include "Engine/Types/TypeInfo.h"

#include <algorithm>

#include "Engine/Core/Event.h"
#include "Engine/Core/Lists.h"
#include "Engine/Core/Text.h"

namespace Engine {
namespace {

/// A base that is reached by two roads (every component's table starts with `Component`'s) counts once.
template <class Member>
void Inherit(std::vector<Member>& members, const std::vector<Member>& inherited, MemberInfo::Upcast upcast) {
    // A snapshot, because the loop appends to `members`: checked against the live list, a base's
    // second member would be dropped as soon as its first had gone in.
    const std::vector<Member> before = members;
    for (Member member : inherited) {
        if (std::ranges::count(before, member.declaredBy, &Member::declaredBy) > 0) continue;
        // The new cast goes first, as it starts from the most derived class. If Leaf includes
        // Middle and Middle includes Root, a member of Root holds {Leaf to Middle, Middle to Root}
        // in Leaf's table.
        member.upcasts.insert(member.upcasts.begin(), upcast);
        members.push_back(std::move(member));
    }
}

} // namespace

void* MemberInfo::Declarer(void* self) const {
    for (const Upcast upcast : upcasts) self = upcast(self);
    return self;
}

FieldInfo& FieldInfo::Tooltip(std::string_view text) {
    tooltip = text;
    return *this;
}

FieldInfo& FieldInfo::Range(float low, float high) {
    range = {low, high};
    return *this;
}

FieldInfo& FieldInfo::Multiline() {
    multiline = true;
    return *this;
}

FieldInfo& FieldInfo::Hidden() {
    hidden = true;
    return *this;
}

FieldInfo& FieldInfo::Copied() {
    copying = Copying::Later;
    return *this;
}

FieldInfo& FieldInfo::CopiedAsCreated() {
    copying = Copying::AsCreated;
    return *this;
}

Json OperationInfo::Call(void* self, const void* const* arguments) const {
    Json answer;
    call(Declarer(self), pointer, arguments, &answer);
    return answer;
}

TypeInfo::TypeInfo(const std::type_info& type)
    : name(SimpleNameOf(type)), fullName(FullNameOf(type)), identity(&type) {}

bool TypeInfo::Answers(std::string_view typeName) const {
    return typeName == name || typeName == fullName || Contains(baseNames, typeName);
}

void TypeInfo::Read(void* self, const Json& json, Reader& reader, std::string_view ownKey) const {
    const auto* members = reader.Expect<Json::Object>(json, "an object");
    if (!members) return;
    for (const auto& [key, value] : *members) {
        if (!ownKey.empty() && key == ownKey) continue;
        const FieldInfo* field = FindNamed(fields, key);
        // A tolerant reader leaves the field as it was for a null or a kind that is not stored. A
        // strict one goes on, to fail below on an unknown key or let the field's kind judge the
        // value.
        if (!reader.IsStrict() && (!field || value.IsNull() || !field->kind->IsStored())) continue;
        if (!field) {
            reader.Fail("unknown field '{0}'{1}", key, DidYouMean(key, NamesOf(fields)));
            continue;
        }
        const Reader::Scope scope(reader, key);
        field->kind->Read(field->In(self), value, reader);
    }
}

Json TypeInfo::Write(const void* self, Audience audience) const {
    Json::Object members;
    for (const FieldInfo& field : fields) {
        if (audience == Audience::Person || field.kind->IsStored())
            members.emplace_back(field.name, field.kind->Write(field.In(self), audience));
    }
    return Json(std::move(members));
}

void TypeInfo::Assign(void* to, const void* from) const {
    for (const FieldInfo& field : fields) field.kind->Assign(field.In(to), field.In(from));
}

void TypeInfo::Relink(void* self, const Counterparts& counterparts) const {
    for (const FieldInfo& field : fields) field.kind->Relink(field.In(self), counterparts);
}

int TypeInfo::ListenerCount(const void* self) const {
    int count = 0;
    for (const FieldInfo& field : fields) {
        if (const EventBase* event = field.kind->AsEvent(field.In(self)))
            count += static_cast<int>(event->Listeners().size());
    }
    return count;
}

// An empty optional means that no such name exists, which is not the same as a null value. A
// property's getter runs here, but operations and commands are not looked up.
std::optional<Json> TypeInfo::Inspect(void* self, std::string_view member) const {
    if (const FieldInfo* field = FindField(member)) return field->kind->Write(field->In(self), Audience::Person);
    if (const OperationInfo* property = FindNamed(properties, member)) return property->Call(self);
    return std::nullopt;
}

std::vector<std::string> TypeInfo::InspectableNames() const {
    std::vector<std::string> names;
    for (const auto& some : {NamesOf(fields), NamesOf(state), NamesOf(properties)})
        names.insert(names.end(), some.begin(), some.end());
    return names;
}

const FieldInfo* TypeInfo::FindField(std::string_view member) const {
    const FieldInfo* field = FindNamed(fields, member);
    return field ? field : FindNamed(state, member);
}

FieldInfo& TypeInfo::AddField(std::vector<FieldInfo>& list, std::string_view member, ErasedPointer pointer,
                              const Kind& kind, decltype(FieldInfo::locate) locate) {
    // This reference points into `list`, so adding another entry may leave it dangling; chain the
    // setters at once.
    FieldInfo& field = list.emplace_back();
    // The empty last value is `upcasts`: a member needs no cast in the table of the class that
    // declares it.
    static_cast<MemberInfo&>(field) = {std::string(member), pointer, identity, {}};
    field.kind = &kind;
    field.locate = locate;
    field.group = currentGroup;
    return field;
}

OperationInfo& TypeInfo::AddOperation(std::vector<OperationInfo>& list, std::string_view member, ErasedPointer pointer,
                                      std::initializer_list<const Kind*> parameters, const Kind* result,
                                      decltype(OperationInfo::call) call) {
    return list.emplace_back(OperationInfo{{std::string(member), pointer, identity, {}}, parameters, result, {}, call});
}

// Copies the base's entries as they stand, so its table must be complete by now; `TypeOf<Base>()`
// sees to that by building it first.
void TypeInfo::AddBase(const TypeInfo& base, MemberInfo::Upcast upcast) {
    baseNames.push_back(base.name);
    baseNames.insert(baseNames.end(), base.baseNames.begin(), base.baseNames.end());
    Inherit(fields, base.fields, upcast);
    Inherit(state, base.state, upcast);
    Inherit(properties, base.properties, upcast);
    Inherit(operations, base.operations, upcast);
    Inherit(commands, base.commands, upcast);
    for (const Requirement& requirement : base.requirements) {
        // The first requirement for a kind wins, so one declared before the base is included keeps
        // its own `added`.
        if (!std::ranges::count(requirements, requirement.needed, &Requirement::needed))
            requirements.push_back(requirement);
    }
}

} // namespace Engine
