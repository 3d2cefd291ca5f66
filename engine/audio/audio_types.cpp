/*
 * Adds the audio source and listener component types to the given registry.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace sc {

void RegisterAudioTypes(Registry& registry) {
  registry.Add<AudioSource>();
  registry.Add<AudioListener>();
}

}  // namespace sc
