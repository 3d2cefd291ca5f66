#include "engine/platform/platform.h"

#include <memory>

namespace sc {

void Platform::SetAutoAnswer(const AutoAnswer& answer) const {
  // Either pointer may be null in a Platform that came from FindPlatform.
  if (ads) ads->SetAutoAnswer(answer);
  if (consent) consent->SetAutoAnswer(answer);
}

Platform InstallPlatform(World& world, const PlatformOptions& options) {
  Platform found = FindPlatform(world);
  if (found.IsInstalled()) return found;
  Platform p;
  auto add = [&world](auto service) {
    // The raw pointer is taken first because the move leaves `service` empty.
    auto* raw = service.get();
    world.AddService(std::move(service));
    return raw;
  };
  p.executor = add(std::make_unique<MainThreadExecutor>(world.Time()));
  p.ads = add(std::make_unique<AdNetworkStandIn>(*p.executor));
  p.consent = add(std::make_unique<ConsentStandIn>(*p.executor));
  p.analytics = add(std::make_unique<AnalyticsStandIn>(*p.executor, world.Time(), options.dataDir,
                                                       options.keptAnalyticsEvents));
  p.device = add(std::make_unique<DeviceStandIn>());
  return p;
}

Platform FindPlatform(const World& world) {
  Platform p;
  p.executor = world.GetService<MainThreadExecutor>();
  p.ads = world.GetService<AdNetworkStandIn>();
  p.consent = world.GetService<ConsentStandIn>();
  p.analytics = world.GetService<AnalyticsStandIn>();
  p.device = world.GetService<DeviceStandIn>();
  return p;
}

}  // namespace sc
