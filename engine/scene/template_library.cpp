/*
 * Loads template files on demand and hands out one shared, detached root per name. Each load runs
 * its own SceneBuilder, which calls back into Get for nested templates. A template therefore stays
 * marked as loading until its whole tree is built.
 */
#include "engine/scene/template_library.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene_builder.h"

namespace sc {

TemplateLibrary::TemplateLibrary(World& world, const Registry& registry, std::string folder)
    : world_(world), registry_(registry), folder_(std::move(folder)) {}

namespace {
// Without slashes or "..", a name cannot lead outside the template folder: "Coin v1.2" passes,
// "a/b" and "a..b" do not.
bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == ' ' || c == '.';
    if (!ok) return false;
  }
  return name.find("..") == std::string::npos;
}
}  // namespace

const SceneObject* TemplateLibrary::Get(const std::string& name, std::string& error) {
  auto it = loaded_.find(name);
  if (it != loaded_.end() && it->second) return it->second.Get();
  if (!IsPlainName(name)) {
    error = "bad template name " + name;
    return nullptr;
  }
  // If A uses B and B uses A, the second request for A arrives while A is still loading and fails
  // here instead of recursing forever.
  if (loading_[name]) {
    error = "template " + name + " contains itself";
    return nullptr;
  }
  std::string file = folder_ + "/" + name + ".json";
  nlohmann::json doc;
  if (!ReadJsonFile(file, doc, error)) return nullptr;
  if (!doc.is_object() || !doc.contains("object")) {
    error = file + ": a template needs one \"object\"";
    return nullptr;
  }
  loading_[name] = true;
  SceneBuilder builder(world_, registry_, this);
  BuildResult result;
  nlohmann::json list = nlohmann::json::array({doc["object"]});
  bool ok = builder.Build(list, file, result);
  // Reset on failure too, so a later request tries the file again.
  loading_[name] = false;
  if (!ok) {
    error = result.error;
    return nullptr;
  }
  loaded_[name] = result.roots.front();
  return result.roots.front();
}

}  // namespace sc
