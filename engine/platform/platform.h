// One call that installs the platform stand-ins (executor, ad network, consent, analytics,
// device) as services of a World, for the app, the headless runner and tests.
//
// Game code reaches them through the interfaces, world.GetService<AdNetwork>(),
// GetService<ConsentService>(), GetService<Analytics>(), GetService<Device>() and
// GetService<MainThreadExecutor>(), looked up once at start-up. The runner and the front end
// keep the Platform, whose members expose the controls.
#pragma once

#include <filesystem>

#include "engine/core/world.h"
#include "engine/platform/ad_network_stand_in.h"
#include "engine/platform/analytics_stand_in.h"
#include "engine/platform/auto_answer.h"
#include "engine/platform/consent_stand_in.h"
#include "engine/platform/device_stand_in.h"
#include "engine/platform/main_thread_executor.h"

namespace sc {

struct PlatformOptions {
  // Where analytics.jsonl is written; empty: no file.
  std::filesystem::path dataDir;
  int keptAnalyticsEvents = kDefaultKeptAnalyticsEvents;
};

// Non-owning: the World owns the services, and the pointers live as long as it does.
struct Platform {
  MainThreadExecutor* executor = nullptr;
  AdNetworkStandIn* ads = nullptr;
  ConsentStandIn* consent = nullptr;
  AnalyticsStandIn* analytics = nullptr;
  DeviceStandIn* device = nullptr;

  bool IsInstalled() const { return executor && ads && consent && analytics && device; }
  // The same answer policy for full-screen ads and the consent form. The desktop front end
  // switches it off and lets the player answer.
  void SetAutoAnswer(const AutoAnswer& answer) const;
};

// Installs the five services. A World that has all five already gets them back and `options`
// is ignored.
Platform InstallPlatform(World& world, const PlatformOptions& options = {});
// The stand-ins installed in `world`; missing ones are null. Looks up by type: not per frame.
Platform FindPlatform(const World& world);

}  // namespace sc
