/*
 * Turns an operation's name and JSON arguments into a call that can be repeated without reading
 * JSON again, and builds event listeners from such calls. `Bind` picks the overload, leaves the
 * leading parameters to the event where their kinds match, and reads the others into storage of
 * its own. `Invoke` then lines up both groups as pointers. Reading, writing and relinking of
 * listeners all rest on the `authored` mark, which tells these calls from listeners added in code.
 */
#include "Engine/Types/BoundCall.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Text.h"
#include "Engine/Types/Codecs.h"

namespace Engine {
namespace {

// Counts the leading parameters whose kinds are the same objects as the offered ones, up to the
// first difference. Parameters (int, text) take 1 of an offered (int), and 0 of an offered (text).
std::size_t CountTaken(const OperationInfo& operation, std::span<const Kind* const> offered) {
    return std::ranges::mismatch(operation.parameters, offered).in1 - operation.parameters.begin();
}

/// An asset's path is a text too, but an overload that takes the asset itself is the one that is meant.
bool TakesAssetAsText(const OperationInfo& operation, std::span<const Json> given) {
    const auto* text = given.empty() ? nullptr : given[0].As<std::string>();
    return text && text->ends_with(".asset.json") && operation.parameters[0] == &KindOf<std::string>();
}

const OperationInfo* Choose(const TypeInfo& type, std::string_view name, std::span<const Json> given,
                            std::span<const Kind* const> offered) {
    // Pairs compare their first part first, so taking more of the event's values wins; on a tie,
    // true beats false, and the overload that does not take an asset's path as a text wins.
    // `Choose` calls this only after its count check, so a given argument always has a
    // `parameters[0]`.
    const auto fit = [&](const OperationInfo& operation) {
        return std::pair(CountTaken(operation, offered), !TakesAssetAsText(operation, given));
    };
    const OperationInfo* best = nullptr;
    for (const OperationInfo& operation : type.operations) {
        // With three parameters, of which the last has a default, 2 are required: one value taken
        // from the event and none given makes 1, and the operation is passed over.
        const std::size_t count = given.size() + CountTaken(operation, offered);
        if (operation.name != name || count < operation.RequiredCount() || count > operation.parameters.size())
            continue;
        // Strictly greater, so of equally good overloads the one declared first stays.
        if (!best || fit(operation) > fit(*best)) best = &operation;
    }
    return best;
}

void ReportMisfit(const TypeInfo& type, std::string_view name, Reader& reader) {
    const OperationInfo* operation = FindNamed(type.operations, name);
    if (!operation)
        return reader.Fail("{0} has no operation '{1}'{2}", type.name, name,
                           DidYouMean(name, NamesOf(type.operations)));
    std::vector<std::string> kinds;
    for (const Kind* kind : operation->parameters) kinds.push_back(kind->Name());
    reader.Fail("{0}.{1} takes {2}", type.name, name, kinds.empty() ? "no argument" : "(" + Join(kinds, ", ") + ")");
}

void ReadListener(EventBase& event, std::span<const Kind* const> offered, const Json& json, Reader& reader) {
    if (!reader.Expect<Json::Object>(json, "a listener")) return;
    reader.RefuseUnknownKeys(json, {"target", "call", "argument"});
    const Json* target = json.Find("target");
    const Json* call = json.Find("call");
    if (!target || !call) return reader.Fail("a listener needs a 'target' and a 'call'");
    const auto* path = reader.Expect<std::string>(*target, "the path of an object");
    const auto* dotted = reader.Expect<std::string>(*call, "Type.Operation");
    if (!path || !dotted) return;

    const MemberName name(*dotted);
    Described* owner = name.FindTarget(reader.FindTargets(*path), reader);
    if (!owner) return;
    const Json* argument = json.Find("argument");
    // The span holds one argument or none. Leaving the argument out is what lets the event's own
    // values through; the final `true` marks the listener as authored.
    if (auto bound = BoundCall::Bind(owner->GetType(), name.member, {argument, argument ? 1U : 0U}, offered, reader))
        event.Insert({owner, std::move(bound), true});
}

} // namespace

MemberName::MemberName(std::string_view dotted) {
    // Splits at the last dot: "A.B.C" gives type "A.B" and member "C". Without a dot, `npos + 1`
    // wraps to 0, so the whole text becomes the member and the type stays empty.
    const std::size_t dot = dotted.rfind('.');
    if (dot != std::string_view::npos) type = dotted.substr(0, dot);
    member = dotted.substr(dot + 1);
}

Described* MemberName::FindTarget(const std::vector<Described*>& targets, Reader& reader) const {
    std::vector<std::string> present;
    for (Described* target : targets) {
        if (target->GetType().Answers(type)) return target;
        present.push_back(target->GetType().name);
    }
    if (type.empty()) reader.Fail("expected Type.{0}, found '{0}'", member);
    else if (!targets.empty()) reader.Fail("'{0}' has no {1}{2}", targets[0]->Path(), type, DidYouMean(type, present));
    return nullptr;
}

std::shared_ptr<BoundCall> BoundCall::Bind(const TypeInfo& type, std::string_view name, std::span<const Json> given,
                                           std::span<const Kind* const> offered, Reader& reader) {
    // Given arguments fill the parameters from the first one on, so none of the event's values are
    // passed on beside them.
    if (!given.empty()) offered = {};
    const OperationInfo* operation = Choose(type, name, given, offered);
    if (!operation) {
        ReportMisfit(type, name, reader);
        return nullptr;
    }

    auto bound = std::make_shared<BoundCall>();
    bound->operation = operation;
    bound->passedOn = CountTaken(*operation, offered);
    bound->hasArgument = !given.empty();

    // The reader may already hold problems from elsewhere, so only an increase counts. The loop
    // runs on after a bad argument, so that the others are checked too.
    const std::size_t problemsBefore = reader.ProblemCount();
    const Reader::Scope scope(reader, "argument");
    for (std::size_t i = bound->passedOn; i < operation->parameters.size(); ++i) {
        const Kind& kind = *operation->parameters[i];
        // Defaults belong to the last parameters: with three parameters and one default, parameter
        // 2 uses `defaults[2 - 2]`.
        const Json& json = i < given.size() ? given[i] : operation->defaults[i - operation->RequiredCount()];
        kind.Read(bound->fixed.emplace_back(kind.New()).get(), json, reader);
    }
    return reader.ProblemCount() == problemsBefore ? bound : nullptr;
}

std::optional<Json> BoundCall::CallForResult(Referable& target) const {
    Json result;
    // There is no event here, so this needs a call bound without offered values: `passedOn` is
    // then 0 and the null pointer is not read.
    Invoke(target, nullptr, &result);
    return operation->result ? std::optional(std::move(result)) : std::nullopt;
}

std::shared_ptr<BoundCall> BoundCall::Relinked(const Counterparts& counterparts) const {
    // The copy at first shares the argument storage. Each value gets storage of its own before
    // `Relink`, which would otherwise change the original's arguments.
    auto copy = std::make_shared<BoundCall>(*this);
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        const Kind& kind = *operation->parameters[passedOn + i];
        copy->fixed[i] = kind.New();
        kind.Assign(copy->fixed[i].get(), fixed[i].get());
        kind.Relink(copy->fixed[i].get(), counterparts);
    }
    return copy;
}

Json BoundCall::Write(const Described& target) const {
    Json::Object members{{"target", Json(target.Path())},
                         {"call", Json(target.GetType().name + "." + operation->name)}};
    // A given argument implies that `passedOn` is 0, so `fixed[0]` belongs to the first parameter.
    if (hasArgument)
        members.emplace_back("argument", operation->parameters[0]->Write(fixed[0].get(), Audience::Person));
    return Json(std::move(members));
}

void BoundCall::Invoke(Referable& target, const void* const* offered, Json* result) const {
    // Event values come first and fixed ones follow: with `passedOn` 1 and two fixed values, they
    // fill slots 0, 1 and 2.
    std::array<const void*, OperationInfo::kMostParameters> arguments{};
    std::copy_n(offered, passedOn, arguments.begin());
    std::ranges::transform(fixed, arguments.begin() + passedOn, [](const auto& value) { return value.get(); });
    operation->call(operation->Declarer(WholeOf(target)), operation->pointer, arguments.data(), result);
}

void ReadListeners(EventBase& event, std::span<const Kind* const> offered, const Json& json, Reader& reader) {
    const auto* items = reader.Expect<Json::Array>(json, "a list of listeners");
    for (std::size_t i = 0; items && i < items->size(); ++i) {
        const Reader::Scope scope(reader, i);
        ReadListener(event, offered, (*items)[i], reader);
    }
}

Json WriteListeners(const EventBase& event) {
    Json::Array items;
    for (const auto& [owner, callback, authored] : event.Listeners()) {
        // The casts rely on `authored`: such listeners are inserted with a `BoundCall` and a
        // `Described` owner. Those whose owner is gone are left out.
        if (authored && owner)
            items.push_back(static_cast<const BoundCall&>(*callback).Write(static_cast<const Described&>(*owner)));
    }
    return Json(std::move(items));
}

void RelinkListeners(EventBase& event, const Counterparts& counterparts) {
    const EventBase original = std::exchange(event, {});
    for (const auto& [owner, callback, authored] : original.Listeners()) {
        if (!authored || !owner) continue;
        // An owner that has no counterpart is kept as the target, though the call itself is still
        // copied and relinked.
        const auto counterpart = counterparts.find(static_cast<const Described*>(owner.Get()));
        event.Insert({counterpart == counterparts.end() ? owner.Get() : counterpart->second,
                      static_cast<const BoundCall&>(*callback).Relinked(counterparts), true});
    }
}

} // namespace Engine
