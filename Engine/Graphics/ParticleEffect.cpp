/*
 * Describes a spark effect's settings and controls, and can start it on enabling. Its only running
 * state is an optional start time, from which age and IsPlaying are worked out, so nothing is
 * advanced each frame.
 */
#include "Engine/Graphics/ParticleEffect.h"

namespace Engine {

void ParticleEffect::Describe(Type<ParticleEffect>& type) {
    type.Field("count", &ParticleEffect::count);
    type.Field("duration", &ParticleEffect::duration).Tooltip("Seconds that a spark lives");
    type.Field("speed", &ParticleEffect::speed).Tooltip("Metres per second");
    type.Field("size", &ParticleEffect::size).Tooltip("Of a spark, in metres");
    type.Field("color", &ParticleEffect::color);
    type.Field("loop", &ParticleEffect::loop);
    type.Field("playOnAwake", &ParticleEffect::playOnAwake).Tooltip("Play whenever it is switched on");
    type.Property("IsPlaying", &ParticleEffect::IsPlaying);
    type.Operation("Play", &ParticleEffect::Play);
    type.Operation("Stop", &ParticleEffect::Stop);
}

// OnDisable clears the start time, so switching off and on again begins a new burst at age zero.
void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

} // namespace Engine
