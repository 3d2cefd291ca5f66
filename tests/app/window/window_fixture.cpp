/*
 * Turns the input, clicks and focus changes a session produces into stored preferences, so that
 * two runs can be compared by their stores alone. Start looks up the input names once and hooks
 * the button, and Update then polls those handles every frame. The counts live in the store
 * itself, while the axis sums live in the component and overwrite their entries.
 */
#include "window_fixture.h"

#include "app/window/window_main.h"
#include "engine/physics/physics_service.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime_services.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_types.h"
#include "game/register.h"

namespace sc::app::test {

std::string ContentDir() { return std::string(STEELCITY_SOURCE_DIR) + "/tests/app/window/content"; }

void PrefProbe::Start() {
  InputState& in = GetInput(GetWorld());
  fire_ = in.FindButton("Fire1");
  space_ = in.FindKey("Space");
  horizontal_ = in.FindAxis("Horizontal");
  mouseX_ = in.FindAxis("Mouse X");
  // A scene without Canvas/Play, or one where it has no Button, still runs; its clicks just go
  // uncounted.
  if (SceneObject* play = GetWorld().Find("Canvas/Play")) {
    if (auto* b = play->GetComponent<Button>()) b->AddListener([this]() { Bump(); });
  }
}

void PrefProbe::Update() {
  InputState& in = GetInput(GetWorld());
  PreferenceStore& prefs = GetPrefs(GetWorld());
  if (in.GetButtonDown(fire_)) prefs.SetInt("Fired", prefs.GetInt("Fired") + 1);
  if (in.GetKeyDown(space_)) prefs.SetInt("Jumps", prefs.GetInt("Jumps") + 1);
  steer_ += in.GetAxis(horizontal_);
  look_ += in.GetAxis(mouseX_);
  prefs.SetFloat("Steer", steer_);
  prefs.SetFloat("LookX", look_);
}

void PrefProbe::Bump() {
  PreferenceStore& prefs = GetPrefs(GetWorld());
  prefs.SetInt("Clicks", prefs.GetInt("Clicks") + 1);
  // Holds the frame of the latest click only, so a replay that clicks a frame late differs even
  // when the count agrees.
  prefs.SetInt("ClickFrame", static_cast<int>(GetWorld().Time().FrameCount()));
}

void PrefProbe::OnApplicationFocus(bool focused) {
  PreferenceStore& prefs = GetPrefs(GetWorld());
  if (!focused) prefs.SetInt("FocusLost", prefs.GetInt("FocusLost") + 1);
}

void PrefProbe::OnApplicationPause(bool paused) {
  PreferenceStore& prefs = GetPrefs(GetWorld());
  if (paused) prefs.SetInt("Pauses", prefs.GetInt("Pauses") + 1);
}

RuntimeConfig TestConfig(const std::string& dataDir) {
  Options o;
  o.contentDir = ContentDir();
  o.dataDir = dataDir;
  RuntimeConfig config = MakeRuntimeConfig(o, "steelcity");
  config.dataDir = dataDir;  // empty: in memory, never the user's own folder
  config.registerTypes = [](Registry& r) {
    RegisterRenderTypes(r);
    RegisterPhysicsTypes(r);
    RegisterUiTypes(r);
    sc::game::RegisterGameTypes(r);
    r.Add<PrefProbe>();
  };
  return config;
}

}  // namespace sc::app::test
