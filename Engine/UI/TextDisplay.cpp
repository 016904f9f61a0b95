/*
 * Registers a text display's fields and its two setters on top of what Widget registers, with a
 * multi-line hint for the text and tooltips for size and font.
 */
#include "Engine/UI/TextDisplay.h"

namespace Engine {

void TextDisplay::Describe(Type<TextDisplay>& type) {
    type.Include<Widget>();
    type.Field("text", &TextDisplay::text).Multiline();
    type.Field("fontSize", &TextDisplay::fontSize).Tooltip("Millimetres");
    type.Field("color", &TextDisplay::color);
    type.Field("alignment", &TextDisplay::alignment);
    type.Field("font", &TextDisplay::font).Tooltip("A font file; the player's own when not set");
    type.Operation("SetText", &TextDisplay::SetText);
    type.Operation("SetColor", &TextDisplay::SetColor);
}

} // namespace Engine
