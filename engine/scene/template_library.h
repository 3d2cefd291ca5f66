// Templates as data: content/templates/<Name>.json, each holding one tree under "object".
// A template is loaded on first use and kept, outside every scene, for the World's life.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/handle.h"

namespace sc {

class Registry;
class SceneObject;
class World;

class TemplateLibrary {
 public:
  TemplateLibrary(World& world, const Registry& registry, std::string folder);

  // The template's root, loading it if needed; null with a reason in `error`.
  const SceneObject* Get(const std::string& name, std::string& error);
  const std::string& Folder() const { return folder_; }

 private:
  World& world_;
  const Registry& registry_;
  std::string folder_;
  std::unordered_map<std::string, Ref<SceneObject>> loaded_;
  std::unordered_map<std::string, bool> loading_;  // guards against templates that nest themselves
};

}  // namespace sc
