#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Keyboard/ORVKeyboardKey.h"

namespace ORV {

/// One key of a layout, read from a short text: a character ("7"), a character and its shifted form ("a|A")
/// or the name of a special key ("enter"), then perhaps a width multiplier ("enter:1.5").
struct KeyDefinition {
    /// Chooses the template. A multiplier above 1 makes a key wide, and never scales it.
    enum class Width { Regular, Wide, SpaceBar };

    std::string text; ///< As written.
    ORVKeyboardKey::KeyType type = ORVKeyboardKey::KeyType::Character;
    std::string value;
    std::string shiftedValue;
    std::string label;
    Width width = Width::Regular;

    /// A multiplier that is not a number is logged, and counts as 1.
    static KeyDefinition Parse(std::string_view text);

    /// The name of the key's object, which a path can hold.
    std::string ObjectName() const;
};

/// Keys from left to right.
using KeyRow = std::vector<KeyDefinition>;

/// Rows from top to bottom.
using KeyLayout = std::vector<KeyRow>;

KeyLayout QwertyLayout(bool includeNumbers);
KeyLayout NumericLayout();
KeyLayout SymbolsLayout();

} // namespace ORV
