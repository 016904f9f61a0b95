/*
 * Turns compact layout strings into rows of key definitions. ParseLayout splits each row at its
 * blanks, Parse separates a width multiplier from the name, and KeyNamed decides whether that name
 * is a character, a pair or a special key. The tables are constant, and each call builds a new
 * layout from them.
 */
#include "Runtime/Keyboard/KeyDefinition.h"

#include <array>
#include <span>

#include "Engine/Core/Text.h"

namespace ORV {

using namespace Engine;

namespace {

using KeyType = ORVKeyboardKey::KeyType;

// Blanks separate the definitions of a row.
constexpr std::array<std::string_view, 5> qwertyLayout{
    R"(1|! 2|@ 3|# 4|$ 5|% 6|^ 7|& 8|* 9|( 0|) -|_ =|+ backspace:1.5)",
    R"(tab:1.5 q|Q w|W e|E r|R t|T y|Y u|U i|I o|O p|P [|{ ]|} bslash)",
    R"(caps:1.75 a|A s|S d|D f|F g|G h|H j|J k|K l|L ;|: '|" enter:2.25)",
    R"(shift:2.25 z|Z x|X c|C v|V b|B n|N m|M ,|< .|> /|? shift:2.75)",
    R"(123:1.5 ,|< space:7 .|> enter:1.5)",
};

constexpr std::array<std::string_view, 5> numericLayout{
    "7 8 9", "4 5 6", "1 2 3", ". 0 backspace", "ABC:1.5 clear:1.5 enter:1.5",
};

constexpr std::array<std::string_view, 5> symbolsLayout{
    R"(! @ # $ % ^ & * ( ) backspace:1.5)", R"(- _ = + [ ] { } \ | ")",
    R"(; : ' " , . < > / ? enter:1.5)",     R"(` ~ € £ ¥ • ° © ® ™)",
    R"(ABC:1.5 space:5 123:1.5 enter:1.5)",
};

struct SpecialKey {
    std::string_view name;
    KeyType type;
    std::string_view label;
    std::string_view value; ///< Empty for the name as written.
};

// Names are in lower case because KeyNamed lowers the written name before it searches, so "ABC"
// finds "abc".
constexpr auto kSpecialKeys = std::to_array<SpecialKey>({
    {"abc", KeyType::LayoutSwitch, "ABC", "layout_alphabetic"},
    {"123", KeyType::LayoutSwitch, "123", "layout_numeric"},
    {"space", KeyType::Space, "Space", " "},
    {"tab", KeyType::Tab, "Tab", "\t"},
    {"shift", KeyType::Shift, "⇧"},
    {"caps", KeyType::CapsLock, "Caps"},
    {"enter", KeyType::Enter, "↵"},
    {"backspace", KeyType::Backspace, "⌫"},
    {"clear", KeyType::Clear, "Clear"},
});

KeyDefinition Character(const std::string& value, const std::string& shiftedValue = {}) {
    return {.value = value, .shiftedValue = shiftedValue, .label = value};
}

// The order of the tests matters. A lone "|" is a key and must be caught before the bar is taken
// as a separator, and "bslash" stands for a pair whose shifted form is that bar. A word found
// nowhere becomes a character key with the whole word as its value.
KeyDefinition KeyNamed(const std::string& name) {
    if (name == "bslash") return Character("\\", "|");
    if (name == "|") return Character(name);
    if (const auto forms = Split(name, '|'); forms.size() > 1) return Character(forms[0], forms[1]);

    const auto special = std::ranges::find(kSpecialKeys, ToLower(name), &SpecialKey::name);
    if (special == kSpecialKeys.end()) return Character(name);
    return {.type = special->type,
            .value = special->value.empty() ? name : std::string(special->value),
            .label = std::string(special->label)};
}

float ReadMultiplier(const std::string& number, std::string_view definition) {
    const std::optional<float> multiplier = ParseFloat(number);
    if (!multiplier)
        LogWarning("Could not parse width multiplier '{0}' for key '{1}', using default", number, definition);
    return multiplier.value_or(1);
}

// Since blanks separate keys, the space bar has to be written by name.
KeyLayout ParseLayout(std::span<const std::string_view> rows) {
    KeyLayout layout;
    for (const std::string_view row : rows) {
        KeyRow& keys = layout.emplace_back();
        for (const std::string& definition : Split(row, ' ')) keys.push_back(KeyDefinition::Parse(definition));
    }
    return layout;
}

} // namespace

KeyDefinition KeyDefinition::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ':');
    // A colon that ends the text belongs to the name, as in ";|:".
    const bool hasMultiplier = pieces.size() > (text.ends_with(':') ? 2 : 1);

    // "enter:1.5" gives two pieces and so has a multiplier. ";|:" ends with a colon and would need
    // more than two, so the whole text is the name.
    KeyDefinition key = KeyNamed(hasMultiplier ? pieces[0] : std::string(text));
    key.text = text;
    if (hasMultiplier && ReadMultiplier(pieces[1], text) > 1) key.width = Width::Wide;
    // Comes after the multiplier test, so that "space:7" ends as SpaceBar and not Wide.
    if (key.type == KeyType::Space) key.width = Width::SpaceBar;
    return key;
}

// Built from the unshifted value, so "/" gives Key_Slash. Names can repeat within a layout: both
// shift keys become Key_shift.
std::string KeyDefinition::ObjectName() const {
    std::string name = "Key_" + value;
    for (auto [sign, word] : {std::pair{" ", "Space"}, {"\\", "Backslash"}, {"/", "Slash"}, {"|", "Pipe"}})
        name = ReplaceAll(name, sign, word);
    return name;
}

KeyLayout QwertyLayout(bool includeNumbers) {
    // An offset of 1 leaves out the whole first row, so four of the five remain.
    return ParseLayout(std::span(qwertyLayout).subspan(includeNumbers ? 0 : 1));
}

KeyLayout NumericLayout() { return ParseLayout(numericLayout); }

KeyLayout SymbolsLayout() { return ParseLayout(symbolsLayout); }

} // namespace ORV
