// The audio folder's component types, for the registry.
#pragma once

namespace sc {

class Registry;

// AudioSource, AudioListener.
void RegisterAudioTypes(Registry& registry);

}  // namespace sc
