/*
 * Simulates the life of full-screen ads: a load request, its delayed answer, the showing and its
 * end. Requests change state and the log at once, then hand their callbacks and events to Deliver,
 * which runs them later through the executor if the network still exists. At most one ad is on
 * screen, held in showing_ from ShowAd until CompleteShowing. Handlers may destroy ads or call
 * back in, so the delivered tasks test destroyed_ again between events.
 */
#include "engine/platform/ad_network_stand_in.h"

#include <utility>

#include "engine/platform/ad_stand_in_handles.h"

namespace sc {
namespace {

std::string CallLine(std::string_view verb, AdFormat format, std::string_view unitId) {
  std::string line(verb);
  line += ' ';
  line += AdFormatName(format);
  line += ' ';
  line += unitId;
  return line;
}

}  // namespace

// self_ owns only a small heap cell holding this pointer. Handles and queued tasks keep weak
// references to the cell, so they can tell that the network is gone without keeping it alive.
AdNetworkStandIn::AdNetworkStandIn(MainThreadExecutor& executor)
    : executor_(executor), self_(std::make_shared<AdNetworkStandIn*>(this)) {}

// Handles still held elsewhere see the network gone once self_ is released.
AdNetworkStandIn::~AdNetworkStandIn() = default;

// The task captures a weak Life instead of this, so work still queued when the network is
// destroyed does nothing. Callbacks waiting in such tasks are then not called.
void AdNetworkStandIn::Deliver(double delaySeconds, std::function<void(AdNetworkStandIn&)> fn) {
  executor_.PostAfter(delaySeconds, [life = Life(self_), fn = std::move(fn)] {
    if (auto network = life.lock()) fn(**network);
  });
}

void AdNetworkStandIn::Record(std::string line) {
  // Makes room before adding, so the log never holds more than kCallLogLimit lines.
  if (static_cast<int>(callLog_.size()) >= kCallLogLimit) callLog_.pop_front();
  callLog_.push_back(std::move(line));
}

void AdNetworkStandIn::Initialize(InitCallback done) {
  Record("Initialize");
  Deliver(0, [done = std::move(done)](AdNetworkStandIn& network) {
    network.initialized_ = true;
    if (done) done();
  });
}

void AdNetworkStandIn::Load(AdFormat format, std::string_view unitId, LoadCallback done) {
  Record(CallLine("Load", format, unitId));
  std::string message;
  if (format == AdFormat::Banner) message = "Banners load through CreateBanner.";
  // Tested last so that it wins: a Banner request with an empty id reports the invalid id.
  if (unitId.empty()) message = "Invalid ad unit id.";
  if (!message.empty()) {
    Deliver(0, [done = std::move(done), message](AdNetworkStandIn&) {
      if (done) done({nullptr, AdError{message}});
    });
    return;
  }
  // The id is copied into a string because the caller's view may be gone by the time the answer is
  // due.
  Deliver(loadLatency_, [format, unit = std::string(unitId), done = std::move(done)](
                            AdNetworkStandIn& network) { network.FinishLoad(format, unit, done); });
}

void AdNetworkStandIn::FinishLoad(AdFormat format, const std::string& unitId,
                                  const LoadCallback& done) {
  AdLoadResult result;
  if (Fills(format)) {
    Record(CallLine("Loaded", format, unitId));
    result.ad = std::make_shared<Ad>(format, unitId, Life(self_));
  } else {
    Record(CallLine("LoadFailed", format, unitId));
    result.error = AdError{kAdNoFillMessage};
  }
  if (done) done(std::move(result));
}

void AdNetworkStandIn::Ad::Show(RewardCallback onReward) {
  if (auto network = network_.lock()) (*network)->ShowAd(*this, std::move(onReward));
}

// Tries the refusals in order, then puts the ad on screen before returning. A refused ad keeps
// shown_ as it was, so one turned away because another ad was showing can still be shown later.
void AdNetworkStandIn::ShowAd(Ad& ad, RewardCallback onReward) {
  Record(CallLine("Show", ad.Format(), ad.UnitId()));
  if (ad.destroyed_) return FailShow(ad, "The ad has been destroyed.");
  if (ad.shown_) return FailShow(ad, "The ad has already been shown.");
  if (showing_) return FailShow(ad, "Another full-screen ad is already showing.");
  ad.shown_ = true;
  // Shared ownership keeps the ad alive while it is on screen, even if the caller drops its
  // handle.
  showing_ = ad.shared_from_this();
  showingReward_ = ad.Format() == AdFormat::Rewarded ? std::move(onReward) : RewardCallback{};
  // Numbers each showing so that a late auto-answer can be recognised. If the player closes
  // showing 1 early and showing 2 is up when the timer of 1 fires, 1 does not equal 2 and the
  // second ad stays on screen.
  int serial = ++showSerial_;
  RaiseOpened(showing_);
  if (!autoAnswer_.enabled) return;
  Deliver(autoAnswer_.delaySeconds, [serial](AdNetworkStandIn& network) {
    // Only the showing this answer was meant for: the player may have answered already.
    if (network.showing_ && network.showSerial_ == serial) {
      network.CompleteShowing(network.autoAnswer_.positive);
    }
  });
}

void AdNetworkStandIn::FailShow(Ad& ad, std::string message) {
  Record(CallLine("ShowFailed", ad.Format(), ad.UnitId()) + ": " + message);
  // Holds the ad until the event is raised. For a destroyed ad the log line is the only trace,
  // since its handlers must not fire.
  Deliver(0, [ad = ad.shared_from_this(), error = AdError{std::move(message)}](AdNetworkStandIn&) {
    if (!ad->destroyed_) ad->FailedToShow().Invoke(error);
  });
}

void AdNetworkStandIn::RaiseOpened(const std::shared_ptr<Ad>& ad) {
  Deliver(0, [ad](AdNetworkStandIn& network) {
    if (ad->destroyed_) return;
    ad->Opened().Invoke();
    if (ad->destroyed_) return;
    ad->Impression().Invoke();
    if (network.paidEvents_ && !ad->destroyed_) ad->Paid().Invoke(network.paidValue_);
  });
}

void AdNetworkStandIn::SetPaidEvents(bool raise, AdValue value) {
  paidEvents_ = raise;
  paidValue_ = std::move(value);
}

std::optional<AdNetworkStandIn::ShowingAd> AdNetworkStandIn::Showing() const {
  if (!showing_) return std::nullopt;
  return ShowingAd{showing_->Format(), showing_->UnitId()};
}

bool AdNetworkStandIn::CompleteShowing(bool watchedToEnd) {
  if (!showing_) return false;
  // The screen is freed before the task is posted, so a Closed or reward handler can show the next
  // ad, and a second CompleteShowing returns false.
  std::shared_ptr<Ad> ad = std::move(showing_);
  showing_.reset();
  RewardCallback onReward = std::move(showingReward_);
  showingReward_ = nullptr;
  Record(CallLine(watchedToEnd ? "Watched" : "Skipped", ad->Format(), ad->UnitId()));
  bool rewarded = watchedToEnd && ad->Format() == AdFormat::Rewarded;
  Deliver(0, [ad, onReward = std::move(onReward), rewarded](AdNetworkStandIn& network) {
    if (ad->destroyed_) return;
    // The reward comes before Closed, and its callback may destroy the ad, hence the second test
    // of destroyed_.
    if (rewarded && onReward) onReward(network.reward_);
    if (!ad->destroyed_) ad->Closed().Invoke();
  });
  return true;
}

bool AdNetworkStandIn::ClickShowing() {
  if (!showing_) return false;
  Record(CallLine("Click", showing_->Format(), showing_->UnitId()));
  Deliver(0, [ad = showing_](AdNetworkStandIn&) {
    if (!ad->destroyed_) ad->Clicked().Invoke();
  });
  return true;
}

}  // namespace sc
