#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Keyboard/KeyDefinition.h"
#include "Runtime/Keyboard/ORVKeyboard.h"

namespace ORV {

/// Makes the keys of an `ORVKeyboard` from three templates, in centred rows that go down from this object.
/// A key is placed by its left edge, so that is where a template has its origin.
class ORVKeyboardBuilder final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> regularKeyTemplate;
    Engine::Ref<Engine::SceneObject> wideKeyTemplate;
    Engine::Ref<Engine::SceneObject> spacebarTemplate;
    Engine::Ref<ORVKeyboard> keyboard;

    float keySpacing = 0.01f;
    float rowSpacing = 0.01f;
    bool includeNumbers = true;
    bool createNumericLayout = true;
    bool createSymbolsLayout = true;

    float fontSize = 24;
    std::shared_ptr<Engine::Font> keyFont;

    Engine::Ref<Engine::SceneObject> alphabeticContainer;
    Engine::Ref<Engine::SceneObject> numericContainer;
    Engine::Ref<Engine::SceneObject> symbolsContainer;

    bool buildOnStart = true;
    bool clearExisting = true;
    bool showDebugInfo = false;

    /// Leaves the alphabetic layout shown, and the other two hidden.
    void BuildKeyboard() { Build(&Engine::SceneObject::Destroy); }

    /// Also destroys whatever else the three containers hold.
    void ClearAllKeys() { Clear(&Engine::SceneObject::Destroy); }

    static void Describe(Engine::Type<ORVKeyboardBuilder>& type);

private:
    /// How old keys go: at the end of the frame in play, and at once for an editor command.
    using Removal = void (Engine::SceneObject::*)();

    struct KeyTemplate {
        Engine::Ref<Engine::SceneObject> original;
        Engine::Vec3 size{1, 1, 1};
    };

    struct Tally {
        int created = 0;
        int failed = 0;
    };

    void OnStart() override;

    void Build(Removal remove);
    void Clear(Removal remove);
    bool ValidateTemplates() const;
    void CalculateTemplateSizes();
    Engine::Vec3 GetTemplateSize(const Engine::SceneObject& original) const;
    void SetupKeyboardManager();
    void CreateContainers();

    int BuildAlphabeticLayout();
    int BuildHiddenLayout(const KeyLayout& layout, Engine::SceneObject& container, std::string_view name);

    /// The alphabetic layout keeps the place of a key that failed; the others close the gap.
    Tally LayOut(const KeyLayout& layout, Engine::SceneObject& container, bool isAlphabetic);
    bool CreateKey(const KeyDefinition& definition, Engine::Vec3 position, Engine::SceneObject& container);
    void Label(ORVKeyboardKey& key, const std::string& label) const;

    const KeyTemplate& SelectTemplate(const KeyDefinition& definition) const;
    float GetKeyWidth(const KeyDefinition& definition) const { return SelectTemplate(definition).size.x; }
    float CalculateRowWidth(const KeyRow& row) const;

    Engine::Logger Debug() const { return {showDebugInfo}; }

    std::vector<Engine::Ref<Engine::SceneObject>> generatedKeys;
    KeyTemplate regularKey;
    KeyTemplate wideKey;
    KeyTemplate spacebar;
};

} // namespace ORV
