/*
 * Fills an ORVKeyboard with copies of three templates, arranged in rows inside one container per
 * layout. Build runs in a fixed order, since later steps dereference what earlier ones checked or
 * created: templates, sizes, keyboard, clearing, containers, then keys. The measured template
 * sizes set both the width of a row and the step from key to key. Each finished key is registered
 * with the keyboard and remembered in generatedKeys, from which Clear removes it. The way of
 * removal is passed down as a member pointer, so play and editor commands share one path.
 */
#include "Runtime/Keyboard/ORVKeyboardBuilder.h"

#include "Engine/Graphics/Renderer.h"

namespace ORV {

using namespace Engine;

namespace {

Vec3 SizeOf(const SceneObject& key) {
    // The bounds of a renderer are preferred, since the scale says nothing about the size of the
    // mesh it is applied to.
    if (const Renderer* renderer = key.GetComponentInChildren<Renderer>()) return renderer->WorldBounds().size;
    const Vec3 scale = key.LocalScale();
    // The squared length compares with about 1e-10, so a scale shorter than roughly 0.00001 counts
    // as none. A zero x is refused as well, because x is the key width by which LayOut advances.
    return SquaredLength(scale) < 9.9999994e-11f || scale.x == 0 ? Vec3(0.05f) : scale;
}

} // namespace

void ORVKeyboardBuilder::Describe(Type<ORVKeyboardBuilder>& type) {
    using Self = ORVKeyboardBuilder;
    type.Field("regularKeyTemplate", &Self::regularKeyTemplate)
        .Copied()
        .Tooltip("A regular key, with an ORVKeyboardKey");
    type.Field("wideKeyTemplate", &Self::wideKeyTemplate)
        .Copied()
        .Tooltip("Shift, Enter and the like, with an ORVKeyboardKey");
    type.Field("spacebarTemplate", &Self::spacebarTemplate).Copied().Tooltip("The space bar, with an ORVKeyboardKey");
    type.Field("keyboard", &Self::keyboard).Tooltip("Found here or on a parent, or else added, when not set");
    type.Field("keySpacing", &Self::keySpacing).Tooltip("Gap between keys in a row, in metres");
    type.Field("rowSpacing", &Self::rowSpacing).Tooltip("Gap between rows, in metres");
    type.Field("includeNumbers", &Self::includeNumbers).Tooltip("Build the QWERTY layout's number row");
    type.Field("createNumericLayout", &Self::createNumericLayout).Tooltip("Build the numeric keypad");
    type.Field("createSymbolsLayout", &Self::createSymbolsLayout).Tooltip("Build the symbols layout");
    type.Field("fontSize", &Self::fontSize).Tooltip("Of the labels, in millimetres");
    type.Field("keyFont", &Self::keyFont).Tooltip("Of the labels; the template's own when not set");
    type.Field("alphabeticContainer", &Self::alphabeticContainer).Tooltip("Holds the QWERTY keys; made when not set");
    type.Field("numericContainer", &Self::numericContainer).Tooltip("Holds the keypad; made when not set");
    type.Field("symbolsContainer", &Self::symbolsContainer).Tooltip("Holds the symbol keys; made when not set");
    type.Field("buildOnStart", &Self::buildOnStart).Tooltip("Build before the first frame");
    type.Field("clearExisting", &Self::clearExisting).Tooltip("Remove earlier keys before building");
    type.Field("showDebugInfo", &Self::showDebugInfo).Tooltip("Log every row and key");

    type.Operation("BuildKeyboard", &Self::BuildKeyboard);
    type.Operation("ClearAllKeys", &Self::ClearAllKeys);
    type.Command("Build Complete Keyboard", [](Self& self) { self.Build(&SceneObject::DestroyNow); });
    type.Command("Clear All Keys", [](Self& self) { self.Clear(&SceneObject::DestroyNow); });
}

void ORVKeyboardBuilder::OnStart() {
    if (buildOnStart) BuildKeyboard();
}

void ORVKeyboardBuilder::Build(Removal remove) {
    // Checked before anything is changed, so a bad template leaves the existing keys in place.
    if (!ValidateTemplates()) return;
    LogInfo("Starting keyboard build...");
    CalculateTemplateSizes();
    // Must precede Clear, which empties the key list of the keyboard, and CreateKey, which uses
    // the keyboard without a check.
    SetupKeyboardManager();
    // When this is skipped, the new keys are added to the containers beside the old ones.
    if (clearExisting) Clear(remove);
    CreateContainers();

    int total = BuildAlphabeticLayout();
    if (createNumericLayout) total += BuildHiddenLayout(NumericLayout(), *numericContainer, "numeric");
    if (createSymbolsLayout) total += BuildHiddenLayout(SymbolsLayout(), *symbolsContainer, "symbols");
    LogInfo("Keyboard build complete! Created {0} keys total.", total);
}

void ORVKeyboardBuilder::Clear(Removal remove) {
    // The list is emptied before the first removal, so it holds no removed key afterwards.
    for (SceneObject* key : std::exchange(generatedKeys, {})) {
        if (key) (key->*remove)();
    }
    // Keys removed at the end of the frame still exist until then; unlinking them here stops them
    // from typing in the meantime. The keyboard also lets go of keys that this builder did not
    // make.
    if (keyboard) keyboard->ClearKeyboardKeys();
    // Reaches children that generatedKeys does not list. A container that was never set or made is
    // skipped.
    for (const SceneObject* container : {alphabeticContainer, numericContainer, symbolsContainer}) {
        if (!container) continue;
        for (SceneObject* child : container->Children()) (child->*remove)();
    }
    LogInfo("Cleared all keys");
}

bool ORVKeyboardBuilder::ValidateTemplates() const {
    const auto templates = {std::pair{"Regular key", regularKeyTemplate.Get()},
                            {"Wide key", wideKeyTemplate.Get()},
                            {"Spacebar", spacebarTemplate.Get()}};
    const auto refuse = [](std::string_view name, std::string_view problem) {
        LogError("{0} template {1}", name, problem);
        return false;
    };
    // All three assignments are checked before any component, and the first problem found ends the
    // check, so one error is logged per attempt.
    for (const auto& [name, original] : templates) {
        if (!original) return refuse(name, "is not assigned! Assign one with an ORVKeyboardKey component.");
    }
    for (const auto& [name, original] : templates) {
        // CreateKey uses this component of each copy without testing for it, and relies on this
        // check.
        if (!original->GetComponent<ORVKeyboardKey>()) return refuse(name, "has no ORVKeyboardKey component!");
        // Every key would build a keyboard of its own, without end.
        if (original->GetComponentInChildren<ORVKeyboardBuilder>(Include::Inactive))
            return refuse(name, "must not contain a keyboard builder!");
    }
    return true;
}

// Dereferences the templates, so it may run only after ValidateTemplates. Measuring again on every
// build picks up a template that has changed.
void ORVKeyboardBuilder::CalculateTemplateSizes() {
    regularKey = {regularKeyTemplate, GetTemplateSize(*regularKeyTemplate)};
    wideKey = {wideKeyTemplate, GetTemplateSize(*wideKeyTemplate)};
    spacebar = {spacebarTemplate, GetTemplateSize(*spacebarTemplate)};
    Debug().Info("Template sizes - Regular: {0:F3}, Wide: {1:F3}, Spacebar: {2:F3}", regularKey.size, wideKey.size,
                 spacebar.size);
}

Vec3 ORVKeyboardBuilder::GetTemplateSize(const SceneObject& original) const {
    // Measured on a temporary copy that keeps the rotation of the template, because turning an
    // object changes its extent along x and y.
    SceneObject* copy = Instantiate(original, Pose{.rotation = original.LocalRotation()});
    if (!copy) return {};
    const Vec3 size = SizeOf(*copy);
    // Removed at once, so that no measuring copy is left while the keys are built.
    copy->DestroyNow();
    return size;
}

void ORVKeyboardBuilder::SetupKeyboardManager() {
    // Inactive objects are included so that a keyboard on a hidden parent is found and no second
    // one is added.
    if (!keyboard) keyboard = Object().GetComponentInParent<ORVKeyboard>(Include::Inactive);
    if (keyboard) return;
    keyboard = &Object().AddComponent<ORVKeyboard>();
    LogInfo("No ORVKeyboard found, added one to '{0}'", Name());
}

void ORVKeyboardBuilder::CreateContainers() {
    // This container is needed by every build, the other two only when their layout is wanted. One
    // that exists is reused, so rebuilding does not pile up containers.
    if (!alphabeticContainer) alphabeticContainer = &Object().NewChild("AlphabeticLayout");
    if (!numericContainer && createNumericLayout) numericContainer = &Object().NewChild("NumericLayout");
    if (!symbolsContainer && createSymbolsLayout) symbolsContainer = &Object().NewChild("SymbolsLayout");
}

int ORVKeyboardBuilder::BuildAlphabeticLayout() {
    const auto [created, failed] = LayOut(QwertyLayout(includeNumbers), *alphabeticContainer, true);
    alphabeticContainer->SetActive(true);
    if (failed == 0) LogInfo("Created {0} keys in alphabetic layout", created);
    else LogWarning("Alphabetic layout: Created {0} keys, {1} failed", created, failed);
    return created;
}

int ORVKeyboardBuilder::BuildHiddenLayout(const KeyLayout& layout, SceneObject& container, std::string_view name) {
    const int created = LayOut(layout, container, false).created;
    // Hidden once it is filled. This class does not show it again.
    container.SetActive(false);
    LogInfo("Created {0} keys in {1} layout", created, name);
    return created;
}

ORVKeyboardBuilder::Tally ORVKeyboardBuilder::LayOut(const KeyLayout& layout, SceneObject& container,
                                                     bool isAlphabetic) {
    Tally tally;
    // Used only for the log: without the number row, counting starts at 1.
    int rowIndex = isAlphabetic && !includeNumbers ? 1 : 0;
    float y = 0;
    for (const KeyRow& row : layout) {
        if (isAlphabetic) Debug().Info("Building row {0} with {1} keys", rowIndex++, row.size());
        // Starts half a row to the left of the centre. Three keys of 0.05 with gaps of 0.01 are
        // 0.17 wide, so their left edges are at -0.085, -0.025 and 0.035, and the last key ends at
        // 0.085.
        float x = -CalculateRowWidth(row) / 2;
        for (const KeyDefinition& definition : row) {
            const bool created = CreateKey(definition, {x, y, 0}, container);
            ++(created ? tally.created : tally.failed);
            if (created || isAlphabetic) x += GetKeyWidth(definition) + keySpacing;
        }
        // The step uses the height of the regular key whatever the row holds: with 0.05 and a gap
        // of 0.01, rows lie at 0, -0.06 and -0.12.
        y -= regularKey.size.y + rowSpacing;
    }
    return tally;
}

bool ORVKeyboardBuilder::CreateKey(const KeyDefinition& definition, Vec3 position, SceneObject& container) {
    // An exception costs only this key: it is logged, LayOut counts the failure and goes on with
    // the next one.
    try {
        SceneObject* placed = container.AddCopyOf(*SelectTemplate(definition).original);
        if (!placed) return false;
        SceneObject& copy = *placed;
        copy.name = definition.ObjectName();
        copy.SetLocalPosition(position);

        const Ref key = copy.GetComponent<ORVKeyboardKey>();
        key->keyValue = definition.value;
        key->shiftedValue = definition.shiftedValue;
        key->keyType = definition.type;
        Label(*key, definition.label);

        // Done after the value and type are set, because the keyboard finds the type of a pressed
        // key by its value.
        keyboard->AddKeyboardKey(key);
        generatedKeys.emplace_back(&copy);
        Debug().Info("Created key: {0}/{1} at {2}", definition.value, definition.shiftedValue, position);
        return true;
    } catch (const std::exception& error) {
        LogError("Failed to create key '{0}': {1}", definition.text, error.what());
        return false;
    }
}

void ORVKeyboardBuilder::Label(ORVKeyboardKey& key, const std::string& label) const {
    // A rebuild fills containers that are hidden by then.
    auto* display = key.Object().GetComponentInChildren<TextDisplay>(Include::Inactive);
    // A template without a text display still gives a working key, only without a label.
    if (!display) return;
    if (keyFont) display->font = keyFont;
    // Unlike the font, the size of the template is always overwritten.
    display->fontSize = fontSize;
    display->text = label;
    key.keyLabel = display;
}

// Any width other than SpaceBar and Wide gets the regular template. CreateKey and GetKeyWidth both
// choose here, so the size used for spacing belongs to the template that is copied.
const ORVKeyboardBuilder::KeyTemplate& ORVKeyboardBuilder::SelectTemplate(const KeyDefinition& definition) const {
    if (definition.width == KeyDefinition::Width::SpaceBar) return spacebar;
    return definition.width == KeyDefinition::Width::Wide ? wideKey : regularKey;
}

float ORVKeyboardBuilder::CalculateRowWidth(const KeyRow& row) const {
    // The loop adds a gap after every key, one more than lies between them, so the sum starts one
    // gap below zero. Keys of 0.1 and 0.05 with a gap of 0.01 give -0.01 + 0.11 + 0.06 = 0.16.
    float width = -keySpacing;
    for (const KeyDefinition& definition : row) width += GetKeyWidth(definition) + keySpacing;
    return width;
}

} // namespace ORV
