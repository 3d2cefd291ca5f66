/*
 * Turns scene names from the build list into live objects, one scene replacing another. Loads by
 * name end in the index form of LoadScene, which either runs Perform at once or parks the index in
 * pendingIndex_ while a frame, a callback or another load is under way. ApplyPendingLoad picks the
 * parked index up later. LoadBuildList has to succeed first, since indices are checked against
 * scenes_.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/scene_builder.h"

namespace sc {

SceneManager::SceneManager(World& world, const Registry& registry, ContentPaths paths)
    : world_(world),
      registry_(registry),
      paths_(std::move(paths)),
      templates_(world, registry, paths_.Templates()) {}

SceneManager* GetSceneManager(World& world) { return world.GetService<SceneManager>(); }

bool SceneManager::LoadBuildList() {
  nlohmann::json doc;
  std::string error;
  std::string file = paths_.Scenes() + "/build.json";
  if (!ReadJsonFile(file, doc, error)) {
    Log::Error(error);
    return false;
  }
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    Log::Error(file + ": expected {\"scenes\": [names...]}");
    return false;
  }
  scenes_.clear();
  for (const auto& s : doc["scenes"]) {
    if (!s.is_string()) {
      Log::Error(file + ": scene names must be strings");
      return false;
    }
    scenes_.push_back(s.get<std::string>());
  }
  return true;
}

namespace {
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  // The size check comes first because this form of std::equal reads as many characters from b as
  // a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

// An exact match anywhere in the list beats an earlier one that differs in case. With {"menu",
// "Menu"}, "Menu" gives 1 and "MENU" gives 0.
int SceneManager::Resolve(const std::string& name) const {
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i] == name) return static_cast<int>(i);
  }
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (EqualsIgnoreCase(scenes_[i], name)) return static_cast<int>(i);
  }
  return -1;
}

bool SceneManager::LoadScene(const std::string& name) {
  int index = Resolve(name);
  if (index < 0) {
    Log::Error("Scene '" + name +
               "' couldn't be loaded because it has not been added to the build list.");
    return false;
  }
  return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it has not been added to the build list.");
    return false;
  }
  if (world_.InFrame() || world_.InCallback() || performing_) {
    // There is one slot, so the last request wins: asking for 2 and then 4 within a frame loads
    // only 4. True here means accepted, and the load may still fail later.
    pendingIndex_ = buildIndex;
    return true;
  }
  bool ok = Perform(buildIndex);
  // A scene whose Awake asked for another load switches again right away.
  while (pendingIndex_ >= 0 && !world_.InFrame() && !world_.InCallback()) {
    int next = pendingIndex_;
    pendingIndex_ = -1;
    ok = Perform(next);
  }
  return ok;
}

bool SceneManager::ReloadActiveScene() {
  if (activeIndex_ < 0) return false;
  return LoadScene(activeName_);
}

bool SceneManager::ApplyPendingLoad() {
  if (pendingIndex_ < 0 || world_.InFrame() || world_.InCallback() || performing_) return false;
  int index = pendingIndex_;
  // Emptied before the call, or the loop in LoadScene would find the same index and load the scene
  // a second time.
  pendingIndex_ = -1;
  return LoadScene(index);
}

void SceneManager::OnEndOfFrame(World&) { ApplyPendingLoad(); }

bool SceneManager::Perform(int index) {
  // Stays set while event handlers and newly placed objects run, so a LoadScene from any of them
  // is queued instead of nesting inside this load.
  performing_ = true;
  bool ok = PerformUnguarded(index);
  performing_ = false;
  return ok;
}

bool SceneManager::LoadPersistentObjects(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) return false;
  std::string file = paths_.Scenes() + "/" + scenes_[buildIndex] + ".json";
  nlohmann::json doc;
  std::string error;
  if (!ReadJsonFile(file, doc, error)) {
    Log::Error(error);
    return false;
  }
  // Only top-level nodes are tested, and a kept node brings its whole subtree. The active scene,
  // its index and the scene events are left alone, and starting the placed objects is up to the
  // caller.
  nlohmann::json kept = nlohmann::json::array();
  if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array()) {
    for (const nlohmann::json& node : doc["objects"]) {
      if (node.is_object() && node.value("persistent", false)) kept.push_back(node);
    }
  }
  SceneBuilder builder(world_, registry_, &templates_);
  BuildResult result;
  if (!builder.Build(kept, file, result)) {
    Log::Error(result.error);
    return false;
  }
  for (SceneObject* root : result.roots) world_.PlaceInScene(*root);
  return true;
}

bool SceneManager::PerformUnguarded(int index) {
  const std::string& name = scenes_[index];
  std::string file = paths_.Scenes() + "/" + name + ".json";
  nlohmann::json doc;
  std::string error;
  if (!ReadJsonFile(file, doc, error)) {
    lastError_ = error;
    Log::Error(error);
    return false;
  }
  SceneBuilder builder(world_, registry_, &templates_);
  BuildResult result;
  const nlohmann::json empty = nlohmann::json::array();
  const nlohmann::json& objects = doc.is_object() && doc.contains("objects") ? doc["objects"] : empty;
  // The new tree is built while the old scene is still in place, so a failure up to here leaves
  // the current scene running and activeIndex_ unchanged.
  if (!builder.Build(objects, file, result)) {
    lastError_ = result.error;
    Log::Error(result.error);
    return false;
  }
  lastError_.clear();
  BeforeSceneChange.Invoke(name);
  world_.UnloadSceneObjects();
  // Set before the roots are placed, so code that runs during placement or from SceneLoaded
  // already sees the new scene as the active one.
  activeName_ = name;
  activeIndex_ = index;
  ++loads_;
  for (SceneObject* root : result.roots) world_.PlaceInScene(*root);
  SceneLoaded.Invoke(name);
  return true;
}

}  // namespace sc
