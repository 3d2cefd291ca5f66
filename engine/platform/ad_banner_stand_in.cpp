// The banner half of the ad network stand-in.
#include <algorithm>
#include <utility>

#include "engine/platform/ad_network_stand_in.h"
#include "engine/platform/ad_stand_in_handles.h"

namespace sc {
namespace {

std::string BannerLine(std::string_view verb, const BannerView& banner) {
  std::string line(verb);
  line += ' ';
  line += banner.UnitId();
  return line;
}

}  // namespace

// The returned handle is the only owning one. banners_ keeps a weak reference, so a banner its
// owner drops leaves the screen by itself, and Life(self_) gives the banner an equally weak link
// back to the network.
std::shared_ptr<BannerView> AdNetworkStandIn::CreateBanner(std::string_view unitId, BannerSize size,
                                                           BannerPosition position) {
  std::string line = "CreateBanner ";
  line += unitId;
  line += ' ';
  line += BannerSizeName(size);
  line += ' ';
  line += BannerPositionName(position);
  Record(std::move(line));
  // Dropped banners are pruned only here. The others keep their order, which VisibleBanners relies
  // on to report creation order.
  std::erase_if(banners_, [](const std::weak_ptr<Banner>& b) { return b.expired(); });
  auto banner =
      std::make_shared<Banner>(nextBannerId_++, std::string(unitId), size, position, Life(self_));
  banners_.push_back(banner);
  return banner;
}

// Gives null once the banner is destroyed or the network is gone, which turns Load, Show, Hide and
// Destroy into no-ops. The lock does not extend the network's life, so the raw pointer is for
// immediate use and must not be stored.
AdNetworkStandIn* AdNetworkStandIn::Banner::Network() const {
  auto network = network_.lock();
  return destroyed_ || !network ? nullptr : *network;
}

void AdNetworkStandIn::Banner::Load(LoadCallback done) {
  if (AdNetworkStandIn* network = Network()) network->LoadBanner(*this, std::move(done));
}

void AdNetworkStandIn::Banner::Show() {
  AdNetworkStandIn* network = Network();
  if (!network) return;
  hidden_ = false;
  network->BannerEvent(*this, "Banner.Show");
  // A load that finished while the banner was hidden left its impression due, so it is raised now.
  // Showing a banner that is already visible logs the call but raises no second impression.
  if (impressionDue_ && loaded_) network->RaiseBannerImpression(*this);
}

void AdNetworkStandIn::Banner::Hide() {
  AdNetworkStandIn* network = Network();
  if (!network) return;
  hidden_ = true;
  network->BannerEvent(*this, "Banner.Hide");
}

void AdNetworkStandIn::Banner::Destroy() {
  AdNetworkStandIn* network = Network();
  if (!network) return;
  network->BannerEvent(*this, "Banner.Destroy");
  // Set after the log call. From here on Network() gives null, so a second Destroy leaves no line
  // in the log.
  destroyed_ = true;
}

void AdNetworkStandIn::BannerEvent(Banner& banner, const char* verb) {
  Record(BannerLine(verb, banner));
}

void AdNetworkStandIn::LoadBanner(Banner& banner, BannerView::LoadCallback done) {
  Record(BannerLine("Banner.Load", banner));
  if (banner.UnitId().empty()) {
    // An empty id is refused without the load latency, but still through the executor, so the
    // callback does not run inside Load.
    Deliver(0, [done = std::move(done)](AdNetworkStandIn&) {
      if (done) done(AdError{"Invalid ad unit id."});
    });
    return;
  }
  // A banner dropped by its owner before the answer needs none.
  Deliver(loadLatency_, [weak = std::weak_ptr<Banner>(banner.shared_from_this()),
                         done = std::move(done)](AdNetworkStandIn& network) {
    auto banner = weak.lock();
    if (banner && !banner->destroyed_) network.FinishBannerLoad(*banner, done);
  });
}

void AdNetworkStandIn::FinishBannerLoad(Banner& banner, const BannerView::LoadCallback& done) {
  if (!Fills(AdFormat::Banner)) {
    // A refresh that fails keeps the ad already on screen.
    Record(BannerLine("Banner.LoadFailed", banner));
    if (done) done(AdError{kAdNoFillMessage});
    return;
  }
  Record(BannerLine("Banner.Loaded", banner));
  // Both flags are set before the callback runs, so it already sees the banner as loaded and a
  // Show made inside it can raise the impression.
  banner.loaded_ = true;
  banner.impressionDue_ = true;
  if (done) done(std::nullopt);
  // Read again after the callback, which may have hidden or destroyed the banner, or called Show.
  // In that last case Show has raised the impression and cleared the flag, and this test keeps it
  // from being raised twice.
  if (banner.IsVisible() && banner.impressionDue_) RaiseBannerImpression(banner);
}

void AdNetworkStandIn::RaiseBannerImpression(Banner& banner) {
  // Cleared at once rather than in the task, so a Show made before the task runs does not post a
  // second impression for the same load.
  banner.impressionDue_ = false;
  Deliver(0, [weak = std::weak_ptr<Banner>(banner.shared_from_this())](AdNetworkStandIn& network) {
    auto banner = weak.lock();
    if (!banner || banner->destroyed_) return;
    banner->Impression().Invoke();
    // The Impression handler may have destroyed the banner, so the flag is tested again before
    // Paid.
    if (network.paidEvents_ && !banner->destroyed_) banner->Paid().Invoke(network.paidValue_);
  });
}

void AdNetworkStandIn::VisibleBanners(std::vector<BannerInfo>& out) const {
  out.clear();
  for (const auto& weak : banners_) {
    auto banner = weak.lock();
    if (banner && banner->IsVisible()) {
      out.push_back({banner->Id(), banner->UnitId(), banner->Size(), banner->Position()});
    }
  }
}

bool AdNetworkStandIn::ClickBanner(int id) {
  for (const auto& weak : banners_) {
    auto banner = weak.lock();
    // Visibility is tested at the tap. The task below tests only for destruction, so hiding the
    // banner in between does not lose the click.
    if (!banner || banner->Id() != id || !banner->IsVisible()) continue;
    Record(BannerLine("Banner.Click", *banner));
    Deliver(0, [weak](AdNetworkStandIn&) {
      auto b = weak.lock();
      if (b && !b->destroyed_) b->Clicked().Invoke();
    });
    return true;
  }
  return false;
}

}  // namespace sc
