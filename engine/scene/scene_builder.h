// Builds object trees from scene and template data (JSON with comments).
//
//   { "objects": [ {
//       "name": "Canvas", "tag": "Untagged", "layer": 5, "active": true, "id": "canvas",
//       "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//       "persistent": false,
//       "template": "CoinPickup",            // optional: start from a template's copy
//       "components": [ { "type": "Text", "id": "coins", "enabled": true,
//                         "fields": { "text": "0" } } ],
//       "children": [ ... ] } ] }
//
// Field values follow json_value.h. A template file holds one tree under "object".
// Everything is built outside the scene first; nothing wakes up until the whole file has
// loaded without an error, so a bad file is never half-loaded.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace sc {

class Registry;
class TemplateLibrary;

struct BuildResult {
  std::vector<SceneObject*> roots;  // detached (outside the scene), in file order
  std::vector<SceneObject*> persistentRoots;
  std::string error;  // "file: object path: field: reason" when the build failed
};

class SceneBuilder {
 public:
  SceneBuilder(World& world, const Registry& registry, TemplateLibrary* templates);

  // On failure every object created so far is destroyed and `result.error` says why.
  bool Build(const nlohmann::json& objects, const std::string& file, BuildResult& result);

 private:
  struct PendingFields {
    Component* component;
    const nlohmann::json* fields;
    std::string where;
  };

  SceneObject* BuildObject(const nlohmann::json& node, SceneObject* parent,
                           const std::string& parentPath);
  bool ApplyObjectHeader(const nlohmann::json& node, SceneObject& o, const std::string& path);
  bool AddComponents(const nlohmann::json& node, SceneObject& o, const std::string& path);
  bool ApplyFields(const PendingFields& p);
  bool ResolveObject(const std::string& text, Value& out, std::string& error);
  bool ResolveComponent(const std::string& text, const TypeInfo* type, Value& out,
                        std::string& error);
  SceneObject* FindByPath(const std::string& path) const;
  bool Fail(const std::string& where, const std::string& reason);

  World& world_;
  const Registry& registry_;
  TemplateLibrary* templates_;
  std::string file_;
  std::string error_;
  std::vector<SceneObject*> roots_;
  std::unordered_map<std::string, SceneObject*> objectIds_;
  std::unordered_map<std::string, Component*> componentIds_;
  std::vector<PendingFields> pending_;
};

// Loads a JSON file that may contain comments. False with a reason on failure.
bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string& error);

}  // namespace sc
