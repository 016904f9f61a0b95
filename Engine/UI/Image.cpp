/*
 * Extends `Widget`'s table with a picture and its tint, which scripts can change by operation.
 */
#include "Engine/UI/Image.h"

namespace Engine {

void Image::Describe(Type<Image>& type) {
    type.Include<Widget>();
    type.Field("picture", &Image::picture).Tooltip("A PNG or JPEG file");
    type.Field("color", &Image::color);
    type.Operation("SetColor", &Image::SetColor);
}

} // namespace Engine
