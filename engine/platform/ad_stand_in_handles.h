// Internal to the ad network stand-in: the handles it gives out. Not for other code.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/ad_network_stand_in.h"

namespace sc {

// Handle of one full-screen ad. It must be owned by a shared_ptr, because ShowAd and FailShow call
// shared_from_this. The flags are public so that the network can read and set them.
class AdNetworkStandIn::Ad : public FullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(AdFormat format, std::string unitId, Life network)
      : FullScreenAd(format, std::move(unitId)), network_(std::move(network)) {}

  bool CanShow() const override { return !shown_ && !destroyed_ && !network_.expired(); }
  void Show(RewardCallback onReward) override;
  // Needs no network and writes no log line, unlike Banner::Destroy.
  void Destroy() override { destroyed_ = true; }

  // Set by ShowAd once the ad is accepted and not cleared afterwards, which limits it to one
  // showing.
  bool shown_ = false;
  bool destroyed_ = false;

 private:
  Life network_;
};

class AdNetworkStandIn::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
 public:
  Banner(int id, std::string unitId, BannerSize size, BannerPosition position, Life network)
      : BannerView(std::move(unitId), size, position), id_(id), network_(std::move(network)) {}

  void Load(LoadCallback done) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  bool IsLoaded() const override { return loaded_ && !destroyed_ && !network_.expired(); }
  // Depends on IsLoaded, so a destroyed banner or one whose network is gone counts as off screen
  // whatever hidden_ says.
  bool IsVisible() const override { return IsLoaded() && !hidden_; }

  int Id() const { return id_; }

  // Set by the first successful load; a later failed refresh leaves it true.
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
  // A loaded banner's impression waits until it is on screen.
  bool impressionDue_ = false;

 private:
  AdNetworkStandIn* Network() const;

  int id_;
  Life network_;
};

}  // namespace sc
