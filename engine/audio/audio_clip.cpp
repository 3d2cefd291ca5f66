/*
 * Keeps one length per clip name; a NaN length fails the `> 0` test and becomes 0, and lookups by
 * string_view build no temporary string.
 */
#include "engine/audio/audio_clip.h"

namespace sc {

void AudioClipLibrary::Add(std::string name, float lengthSeconds) {
  lengths_[std::move(name)] = lengthSeconds > 0 ? lengthSeconds : 0.0f;
}

bool AudioClipLibrary::Contains(std::string_view name) const {
  return lengths_.find(name) != lengths_.end();
}

float AudioClipLibrary::Length(std::string_view name) const {
  auto it = lengths_.find(name);
  return it == lengths_.end() ? kUnknownClipLength : it->second;
}

}  // namespace sc
