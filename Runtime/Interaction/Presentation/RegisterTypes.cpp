/*
 * Adds the presentation components to the registry that the caller passes in, one call per type.
 */
#include "Runtime/RegisterTypes.h"

#include "Runtime/Interaction/Presentation/ArcDrawer.h"
#include "Runtime/Interaction/Presentation/AudioClipPlayer.h"
#include "Runtime/Interaction/Presentation/AudioTextSync.h"
#include "Runtime/Interaction/Presentation/FlashColor.h"
#include "Runtime/Interaction/Presentation/MaterialChanger.h"
#include "Runtime/Interaction/Presentation/MaterialChangerRemote.h"
#include "Runtime/Interaction/Presentation/MaterialTrigger.h"
#include "Runtime/Interaction/Presentation/Mover.h"
#include "Runtime/Interaction/Presentation/ObjectSequencer.h"
#include "Runtime/Interaction/Presentation/PlayerEffectController.h"
#include "Runtime/Interaction/Presentation/PlayerMaterialSwaper.h"
#include "Runtime/Interaction/Presentation/SkyboxExposureModifier.h"
#include "Runtime/Interaction/Presentation/SoundTrack.h"

namespace ORV {

// A new component here needs both its include and its line below; the two lists share one
// alphabetical order, which makes a gap easy to spot. Some of the types, such as MaterialChanger,
// belong to ORV and others, such as Mover, to the global namespace. Inside ORV both are found
// without a qualifier.
void RegisterPresentationTypes(Engine::TypeRegistry& types) {
    types.Add<ArcDrawer>();
    types.Add<AudioClipPlayer>();
    types.Add<AudioTextSync>();
    types.Add<FlashColor>();
    types.Add<MaterialChanger>();
    types.Add<MaterialChangerRemote>();
    types.Add<MaterialTrigger>();
    types.Add<Mover>();
    types.Add<ObjectSequencer>();
    types.Add<PlayerEffectController>();
    types.Add<PlayerMaterialSwaper>();
    types.Add<SkyboxExposureModifier>();
    types.Add<SoundTrack>();
}

} // namespace ORV
