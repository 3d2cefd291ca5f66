// A team-deathmatch match as a player meets it, for measurements: the menu's settings holder
// set to the team deathmatch, the match scene loaded through it, and the two teams grown to 16
// AI shooters (8 a side with the player's allies), all hunting and firing. Nobody falls: the
// player cannot be hurt and the bots' health is out of reach, so the fight goes on for ever.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "game/register.h"
#include "game/shooter/mm_stats_holder.h"
#include "packages/character_controller/ai_characters.h"
#include "packages/character_controller/health.h"
#include "tests/support/game_runtime.h"

namespace sc::test {

constexpr int kShooters = 16;

struct ShooterMatch {
  static constexpr double kFrame = 1.0 / 60;

  explicit ShooterMatch(const std::string& contentRoot) { Load(contentRoot); }
  std::unique_ptr<sc::Runtime> runtime;
  std::string error;

  void Load(const std::string& contentRoot) {
    runtime = MakeGameRuntime(contentRoot);
    if (!runtime->Start("ShooterMenu")) {
      error = "ShooterMenu did not load";
      return;
    }
    Seconds(0.5);
    sc::game::MMStatsHolder* stats = sc::game::MMStatsHolder::Instance.Get();
    if (!stats) {
      error = "no MMStatsHolder";
      return;
    }
    stats->selectedMode = 1;
    sc::SceneManager* scenes = sc::GetSceneManager(runtime->GetWorld());
    if (!scenes || !scenes->LoadScene("Shooter")) {
      error = "Shooter did not load";
      return;
    }
    Seconds(0.5);
    error = Grow();
    Seconds(3);  // the teams meet and start firing
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) runtime->Step(kFrame);
  }
  std::vector<sc::pkg::AIShooter*> Bots() const {
    std::vector<sc::pkg::AIShooter*> bots;
    runtime->GetWorld().FindAllOfType(bots);
    return bots;
  }
  std::string Grow() {
    sc::World& world = runtime->GetWorld();
    std::vector<sc::pkg::AIShooter*> bots = Bots();
    if (bots.size() < 2) return "the team deathmatch has no bots";
    std::vector<sc::SceneObject*> originals;
    for (sc::pkg::AIShooter* b : bots) originals.push_back(&b->Object());
    for (int i = static_cast<int>(originals.size()); i < kShooters; ++i) {
      sc::SceneObject& like = *originals[static_cast<std::size_t>(i) % originals.size()];
      sc::Vec3 at = like.Position() + sc::Vec3{static_cast<float>(i % 4) * 2.0f - 3, 0, 0};
      world.Instantiate(like, at, like.Rotation(), like.Parent());
    }
    std::vector<sc::pkg::Health*> healths;
    world.FindAllOfType(healths);
    for (sc::pkg::Health* h : healths) {
      if (h->Object().CompareTag("Player")) {
        h->isImmortal = true;
      } else {
        h->maxHealth = h->currentHealth = 1000000000;
      }
    }
    return Bots().size() == kShooters ? "" : "the teams did not grow to 16";
  }
};

}  // namespace sc::test
