/*
 * Makes the line's points, widths, colours and two setters known to the type system, on top of
 * what the base renderer describes. SetWidth and SetColor write both ends at once, so calling
 * either replaces a taper or blend set through the separate fields.
 */
#include "Engine/Graphics/LineRenderer.h"

namespace Engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Include<Renderer>();
    type.Field("points", &LineRenderer::points);
    type.Field("useWorldSpace", &LineRenderer::useWorldSpace).Tooltip("Otherwise the points move with the object");
    type.Field("loop", &LineRenderer::loop);
    type.Field("startWidth", &LineRenderer::startWidth);
    type.Field("endWidth", &LineRenderer::endWidth);
    type.Field("startColor", &LineRenderer::startColor);
    type.Field("endColor", &LineRenderer::endColor);
    type.Operation("SetWidth", &LineRenderer::SetWidth);
    type.Operation("SetColor", &LineRenderer::SetColor);
}

} // namespace Engine
