#include "Runtime/RegisterTypes.h"

#include "Runtime/SlidePlayer/Slide.h"
#include "Runtime/SlidePlayer/SlidePlayer.h"

namespace ORV {

void RegisterSlideTypes(Engine::TypeRegistry& types) {
    types.Add<Slide>();
    types.Add<SlidePlayer>();
}

} // namespace ORV
