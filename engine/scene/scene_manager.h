// Scene loading by name or build index, as a World service.
//
// The build list (content/scenes/build.json: {"scenes": ["Splash", "MainMenu", ...]}) maps
// index <-> name; scene files live beside it as <Name>.json. A name matches exactly first,
// then ignoring letter case ("MAINMENU" opens "MainMenu"). A load replaces every object not
// marked persistent, in one switch. Asked for during a frame, the switch happens at the end
// of that frame (after destroyed objects are gone). Asked for during a callback that runs
// between frames (a button clicked by the app or a script: see World::CallbackScope), it
// waits for ApplyPendingLoad or the next frame's end, so the object whose callback asked
// is never destroyed under it. Otherwise, outside a frame, at once. An unknown scene or a
// file with an error logs an error and leaves the current scene running.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/scene/template_library.h"

namespace sc {

class Registry;

struct ContentPaths {
  std::string root = "content";
  std::string Scenes() const { return root + "/scenes"; }
  std::string Templates() const { return root + "/templates"; }
};

class SceneManager : public EngineService {
 public:
  SceneManager(World& world, const Registry& registry, ContentPaths paths);

  // Reads the build list; false (with an error logged) when it is missing or malformed.
  bool LoadBuildList();
  const std::vector<std::string>& BuildList() const { return scenes_; }

  // Requests a load; returns false when the scene is unknown (logged).
  bool LoadScene(const std::string& name);
  bool LoadScene(int buildIndex);
  bool ReloadActiveScene();
  // Completes a load asked for during a callback between frames. The app's loops call it at
  // their safe points (after a script command, before a frame). Does nothing inside a frame
  // or a callback; true when a load was performed and succeeded.
  bool ApplyPendingLoad();
  // Places only the root objects marked "persistent" in the scene at `buildIndex`, beside
  // whatever is loaded, and leaves the active scene as it is. This is how a scene opened by
  // itself gets the services the first scene would have left it. False (logged) when the
  // file is missing or has an error; nothing is placed then.
  bool LoadPersistentObjects(int buildIndex);
  // Finds the build index of a name with the matching rules above; -1 when unknown.
  int Resolve(const std::string& name) const;

  const std::string& ActiveSceneName() const { return activeName_; }
  int ActiveSceneIndex() const { return activeIndex_; }
  bool IsLoadPending() const { return pendingIndex_ >= 0; }
  int LoadsCompleted() const { return loads_; }
  // The last load error (file, object path and field), empty when the last load succeeded.
  const std::string& LastError() const { return lastError_; }

  TemplateLibrary& Templates() { return templates_; }
  const ContentPaths& Paths() const { return paths_; }

  // Raised just before the old scene goes (the preference store flushes here) and just after
  // the new one is in place (navigation rebuilds here), with the scene's name.
  Event<const std::string&> BeforeSceneChange;
  Event<const std::string&> SceneLoaded;

  void OnEndOfFrame(World& world) override;

 private:
  bool Perform(int index);
  bool PerformUnguarded(int index);

  World& world_;
  const Registry& registry_;
  ContentPaths paths_;
  TemplateLibrary templates_;
  std::vector<std::string> scenes_;
  std::string activeName_;
  int activeIndex_ = -1;
  int pendingIndex_ = -1;
  int loads_ = 0;
  bool performing_ = false;
  std::string lastError_;
};

SceneManager* GetSceneManager(World& world);

}  // namespace sc
