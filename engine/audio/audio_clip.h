// Audio clips, by name. Components refer to clips by name; an AudioClipLibrary (filled by
// content) knows each clip's length. A name the library does not know is a clip of
// kUnknownClipLength seconds, so that sounds without content still start and end.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace sc {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

class AudioClipLibrary {
 public:
  static constexpr float kUnknownClipLength = 1.0f;

  // Adds or replaces a clip. Lengths below 0 are stored as 0.
  void Add(std::string name, float lengthSeconds);
  bool Contains(std::string_view name) const;
  // Seconds; kUnknownClipLength for names not added.
  float Length(std::string_view name) const;
  AudioClip Get(std::string_view name) const { return {std::string(name), Length(name)}; }
  int Count() const { return static_cast<int>(lengths_.size()); }
  void Clear() { lengths_.clear(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, float, Hash, std::equal_to<>> lengths_;
};

}  // namespace sc
