// The ad network stand-in: a controllable AdNetwork for desktop, headless runs and tests.
//
// Loads answer after LoadLatency() real seconds (0.5 by default) and fill or fail ("No fill.")
// by a per-format policy read when the answer is due, so a script that switches a format to
// "ready" while a load is under way gets an ad from that load. A full-screen ad stays on
// screen until CompleteShowing (the front end's overlay, a script's "ads watch") or the
// auto-answer (by default: watched to the end after 1 real second). Every answer and event
// goes through the executor; state the front end draws (the ad on screen, banner flags)
// changes at once.
//
// Not thread-safe; main thread only.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ad_network.h"
#include "engine/platform/auto_answer.h"

namespace sc {

inline constexpr double kDefaultAdLoadLatency = 0.5;
inline constexpr const char* kAdNoFillMessage = "No fill.";

class AdNetworkStandIn : public AdNetwork {
 public:
  // `executor` must outlive the network (both are World services).
  explicit AdNetworkStandIn(MainThreadExecutor& executor);
  ~AdNetworkStandIn() override;
  AdNetworkStandIn(const AdNetworkStandIn&) = delete;
  AdNetworkStandIn& operator=(const AdNetworkStandIn&) = delete;

  void Initialize(InitCallback done) override;
  void Load(AdFormat format, std::string_view unitId, LoadCallback done) override;
  std::shared_ptr<BannerView> CreateBanner(std::string_view unitId, BannerSize size,
                                           BannerPosition position) override;
  MainThreadExecutor& Executor() override { return executor_; }

  // ---- Controls (runner, front end, tests)
  // Whether loads of `format` succeed (all do by default).
  void SetFill(AdFormat format, bool fills) { fill_[static_cast<int>(format)] = fills; }
  bool Fills(AdFormat format) const { return fill_[static_cast<int>(format)]; }
  // Real seconds from a load request to its answer; negative counts as 0 (next frame).
  void SetLoadLatency(double seconds) { loadLatency_ = seconds < 0 ? 0 : seconds; }
  double LoadLatency() const { return loadLatency_; }
  // How a full-screen ad ends when nobody answers it; `positive` means watched to the end.
  void SetAutoAnswer(const AutoAnswer& answer) { autoAnswer_ = answer; }
  const AutoAnswer& GetAutoAnswer() const { return autoAnswer_; }
  // What a rewarded ad grants (default {"Reward", 1}).
  void SetReward(AdReward reward) { reward_ = std::move(reward); }
  // Raise Paid after each impression (off by default), worth `value`.
  void SetPaidEvents(bool raise, AdValue value = {1000, "USD"});
  bool IsInitialized() const { return initialized_; }

  // The full-screen ad on screen, for the front end's overlay.
  struct ShowingAd {
    AdFormat format;
    std::string_view unitId;  // valid while the ad is on screen
  };
  std::optional<ShowingAd> Showing() const;
  // The player leaves the ad on screen. A rewarded ad watched to the end raises the reward,
  // then Closed; otherwise Closed only. False when no ad is on screen.
  bool CompleteShowing(bool watchedToEnd);
  // The player taps the ad on screen (Clicked). False when none is on screen.
  bool ClickShowing();

  struct BannerInfo {
    int id;
    std::string_view unitId;  // valid while the banner lives
    BannerSize size;
    BannerPosition position;
  };
  // The banners on screen, in creation order. Reuses `out`'s storage: fine once per frame.
  void VisibleBanners(std::vector<BannerInfo>& out) const;
  // The player taps a visible banner (Clicked). False when it is not on screen.
  bool ClickBanner(int id);

  // Calls and answers, oldest first ("Load rewarded <unit>", "Loaded rewarded <unit>",
  // "Show interstitial <unit>", "Banner.Hide <unit>", ...). Keeps the last kCallLogLimit.
  static constexpr int kCallLogLimit = 1000;
  std::vector<std::string> CallLog() const { return {callLog_.begin(), callLog_.end()}; }
  void ClearCallLog() { callLog_.clear(); }

 private:
  class Ad;
  class Banner;
  using Life = std::weak_ptr<AdNetworkStandIn*>;

  void Deliver(double delaySeconds, std::function<void(AdNetworkStandIn&)> fn);
  void Record(std::string line);
  void FinishLoad(AdFormat format, const std::string& unitId, const LoadCallback& done);
  void ShowAd(Ad& ad, RewardCallback onReward);
  void FailShow(Ad& ad, std::string message);
  void RaiseOpened(const std::shared_ptr<Ad>& ad);
  void LoadBanner(Banner& banner, BannerView::LoadCallback done);
  void FinishBannerLoad(Banner& banner, const BannerView::LoadCallback& done);
  void BannerEvent(Banner& banner, const char* verb);
  void RaiseBannerImpression(Banner& banner);

  MainThreadExecutor& executor_;
  std::shared_ptr<AdNetworkStandIn*> self_;
  std::array<bool, kAdFormatCount> fill_{true, true, true, true};
  double loadLatency_ = kDefaultAdLoadLatency;
  AutoAnswer autoAnswer_;
  AdReward reward_{"Reward", 1};
  bool paidEvents_ = false;
  AdValue paidValue_;
  bool initialized_ = false;
  std::shared_ptr<Ad> showing_;
  RewardCallback showingReward_;
  int showSerial_ = 0;
  int nextBannerId_ = 1;
  std::vector<std::weak_ptr<Banner>> banners_;
  std::deque<std::string> callLog_;
};

}  // namespace sc
