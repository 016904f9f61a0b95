/*
 * Adds the UI types that files may name; each `Add` builds that type's table if nothing has used
 * it yet.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Overlay.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextDisplay.h"

namespace Engine {

void RegisterUITypes(TypeRegistry& types) {
    types.Add<Button>();
    types.Add<Image>();
    types.Add<InputField>();
    types.Add<Overlay>();
    types.Add<Slider>();
    types.Add<TextDisplay>();
}

} // namespace Engine
