// The guard for every scene a player can reach: each scene of the build list, loaded as
// the window loads it and left to settle, must at three window shapes keep its active
// controls apart (no two that a finger could hit at once), on the screen, and free of
// texts that are only their object's name (a placeholder nobody wrote).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/headless/game_commands.h"
#include "app/headless/script.h"
#include "app/headless/script_runner.h"
#include "app/options.h"
#include "app/window/banner_layout.h"
#include "app/window/ui_layout.h"
#include "app/window/window_main.h"
#include "engine/platform/ad_network_stand_in.h"
#include "engine/platform/platform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace sc::app {
namespace {

constexpr double kSettleSeconds = 8;  // the splash hands over, the play HUD comes up
constexpr float kSlack = 0.5f;        // screen points: rounding, not layout

struct Shape {
  const char* name;
  Vec2 size;
};
const Shape kShapes[] = {{"16:9", {1280, 720}}, {"19.5:9", {1560, 720}}, {"4:3", {960, 720}}};

RuntimeConfig GameConfig() {
  Options o;
  o.contentDir = std::string(STEELCITY_SOURCE_DIR) + "/content";
  RuntimeConfig config = MakeRuntimeConfig(o, "steelcity");
  config.dataDir = "";  // in memory: a fresh install, never the user's own store
  return config;
}

std::vector<std::string> BuildList() {
  Runtime rt(GameConfig());
  if (!rt.Scenes().LoadBuildList()) return {};
  return rt.Scenes().BuildList();
}

bool Overlap(const UiElement& a, const UiElement& b) {
  return a.min.x < b.max.x - kSlack && b.min.x < a.max.x - kSlack && a.min.y < b.max.y - kSlack &&
         b.min.y < a.max.y - kSlack;
}

bool Contains(const UiElement& outer, const UiElement& inner) {
  return outer.min.x <= inner.min.x + kSlack && outer.min.y <= inner.min.y + kSlack &&
         outer.max.x >= inner.max.x - kSlack && outer.max.y >= inner.max.y - kSlack;
}

bool IsUnder(const SceneObject& o, const SceneObject& root) {
  for (const SceneObject* p = &o; p; p = p->Parent()) {
    if (p == &root) return true;
  }
  return false;
}

bool StopsTaps(const SceneObject& o) {
  const Graphic* g = o.GetComponent<Graphic>();
  return GroupsAllowRaycasts(o) && g && g->IsVisible() && g->raycastTarget;
}

// A control under a panel drawn later that covers it whole cannot be tapped: the panel
// takes the tap.
bool Covered(const std::vector<UiElement>& list, size_t i) {
  for (size_t j = i + 1; j < list.size(); ++j) {
    if (IsUnder(*list[j].object, *list[i].object)) continue;  // its own label or icon
    if (StopsTaps(*list[j].object) && Contains(list[j], list[i])) return true;
  }
  return false;
}

std::string Box(const UiElement& e) {
  std::ostringstream s;
  s << e.object->Path() << " [" << e.min.x << "," << e.min.y << " - " << e.max.x << "," << e.max.y
    << "]";
  return s.str();
}

std::vector<size_t> LiveControls(const std::vector<UiElement>& list) {
  std::vector<size_t> live;
  for (size_t i = 0; i < list.size(); ++i) {
    if (IsInteractableElement(*list[i].object) && !Covered(list, i)) live.push_back(i);
  }
  return live;
}

void CheckOverlaps(const std::vector<UiElement>& list, std::vector<std::string>& faults) {
  std::vector<size_t> live = LiveControls(list);
  for (size_t a = 0; a < live.size(); ++a) {
    for (size_t b = a + 1; b < live.size(); ++b) {
      const UiElement &x = list[live[a]], &y = list[live[b]];
      if (Overlap(x, y)) faults.push_back(Box(x) + " overlaps " + Box(y));
    }
  }
}

// A banner ad is drawn over the game: a control or a text under it cannot be read or tapped.
void CheckBanners(const World& world, const std::vector<UiElement>& list, Vec2 screen,
                  std::vector<std::string>& faults) {
  AdNetworkStandIn* ads = FindPlatform(world).ads;
  if (!ads) return;
  std::vector<AdNetworkStandIn::BannerInfo> banners;
  ads->VisibleBanners(banners);
  for (const auto& b : banners) {
    BannerRect r = PlaceBanner(b.size, b.position, screen);
    UiElement banner;
    banner.min = ImVec2(r.min.x, r.min.y);
    banner.max = ImVec2(r.max.x, r.max.y);
    for (size_t i : LiveControls(list)) {
      if (Overlap(list[i], banner)) faults.push_back(Box(list[i]) + " sits under a banner ad");
    }
    for (const UiElement& e : list) {
      const Text* t = e.object->GetComponent<Text>();
      if (t && t->IsVisible() && !t->text.empty() && !IsInteractableElement(*e.object) &&
          Overlap(e, banner)) {
        faults.push_back(Box(e) + " shows its text under a banner ad");
      }
    }
  }
}

void CheckOnScreen(const std::vector<UiElement>& list, Vec2 screen,
                   std::vector<std::string>& faults) {
  for (const UiElement& e : list) {
    const Graphic* g = e.object->GetComponent<Graphic>();
    bool shown = (g && g->IsVisible()) || IsInteractableElement(*e.object);
    if (!shown || e.max.x - e.min.x <= 0 || e.max.y - e.min.y <= 0) continue;
    if (e.min.x < -kSlack || e.min.y < -kSlack || e.max.x > screen.x + kSlack ||
        e.max.y > screen.y + kSlack) {
      faults.push_back(Box(e) + " leaves the screen");
    }
  }
}

void CheckTexts(const std::vector<UiElement>& list, std::vector<std::string>& faults) {
  for (const UiElement& e : list) {
    const Text* t = e.object->GetComponent<Text>();
    if (t && t->IsVisible() && !t->text.empty() && t->text == e.object->Name()) {
      faults.push_back(Box(e) + " shows its own name \"" + t->text + "\"");
    }
  }
}

void CheckShapes(const World& world, const std::string& where) {
  UiLayout layout;
  std::vector<UiElement> list;
  for (const Shape& shape : kShapes) {
    layout.Collect(world, shape.size, list);
    std::vector<std::string> faults;
    CheckOverlaps(list, faults);
    CheckBanners(world, list, shape.size, faults);
    CheckOnScreen(list, shape.size, faults);
    CheckTexts(list, faults);
    std::string message;
    for (const std::string& f : faults) message += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << where << " at " << shape.name << " (" << shape.size.x << "x"
                                << shape.size.y << "):" << message;
  }
}

TEST(ScreenLayout, EverySceneOfTheBuildListReadsCleanlyAtEveryWindowShape) {
  std::vector<std::string> scenes = BuildList();
  ASSERT_FALSE(scenes.empty()) << "content/scenes/build.json lists no scene";
  for (const std::string& scene : scenes) {
    Runtime rt(GameConfig());
    ASSERT_TRUE(rt.Start(scene)) << scene;
    for (int i = 0; i < static_cast<int>(kSettleSeconds * 60); ++i) rt.Step(1.0 / 60);
    std::string where = "scene " + scene;
    if (rt.Scenes().ActiveSceneName() != scene) {
      where += " (now " + rt.Scenes().ActiveSceneName() + ")";
    }
    CheckShapes(rt.GetWorld(), where);
  }
}

// States a player reaches only by playing: the HUDs and panels of a drive.
TEST(ScreenLayout, ScreensReachedByPlayingReadCleanlyAtEveryWindowShape) {
  struct Row {
    const char* scene;
    const char* script;  // in tests/scenarios, played to its end
  };
  const Row rows[] = {{"GamePlayNew", "robot_city_first_vehicle.play"},
                      {"GamePlayNew", "robot_city_level1_drive.play"},
                      {"GamePlayNew", "robot_city_pause_home.play"},
                      {"GamePlayNew", "robot_city_fuel.play"},
                      {"GamePlayNew", "robot_city_jet_flight.play"},
                      {"Splash", "hub_prize_wheel_first_spin.play"},
                      {"MainMenu", "hub_shop_open.play"},
                      {"GangCityMenu", "gang_menu_settings.play"},
                      {"Shooter", "shooter_pause_open.play"},
                      {"Arena", "arena_results_open.play"}};
  for (const Row& row : rows) {
    std::string path = std::string(STEELCITY_SOURCE_DIR) + "/tests/scenarios/" + row.script;
    Runtime rt(GameConfig());
    std::ostringstream out, err;
    ScriptRunner runner(rt, 60, out, err);
    AddGameCommands(runner, rt);
    std::vector<ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(LoadScript(path, lines, error)) << error;
    ASSERT_LT(runner.RunPrelude(lines, path), 0) << err.str();
    ASSERT_TRUE(rt.Start(row.scene)) << row.scene;
    ASSERT_EQ(runner.Run(lines, path), 0) << row.script << ": " << err.str();
    CheckShapes(rt.GetWorld(), std::string("scene ") + row.scene + " after " + row.script);
  }
}

}  // namespace
}  // namespace sc::app
