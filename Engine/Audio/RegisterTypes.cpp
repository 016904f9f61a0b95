/*
 * Adds the audio component type to the registry it is given.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Audio/AudioSource.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioSource>(); }

} // namespace Engine
