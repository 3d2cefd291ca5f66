// The ad network SDK as the game sees it: initialisation, the four formats, their events and
// the main-thread executor.
//
// Reach it with world.GetService<AdNetwork>() (look it up once, at start-up; nullptr when the
// platform is not installed) or through the Platform that InstallPlatform returns.
//
// Threading model: every answer (load results, ad events, the reward) arrives through
// Executor() on the main thread, never inside the call that caused it. Handlers may call
// back into the SDK (load the next ad from a closed handler, for example).
//
// Ownership: ads and banners are shared handles. The caller keeps the ones it wants; an ad
// nobody holds is gone, and a handle that outlives its network answers CanShow() false and
// ignores every call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/platform/main_thread_executor.h"

namespace sc {

enum class AdFormat { AppOpen, Banner, Interstitial, Rewarded };
inline constexpr int kAdFormatCount = 4;

// "appopen", "banner", "interstitial", "rewarded": the words of logs and play scripts.
std::string_view AdFormatName(AdFormat format);
std::optional<AdFormat> AdFormatFromName(std::string_view name);

// Banner sizes in density-independent pixels: Standard 320 × 50, MediumRectangle 300 × 250.
enum class BannerSize { Standard, MediumRectangle };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct AdPixelSize {
  int width;
  int height;
};
AdPixelSize BannerPixelSize(BannerSize size);
// "320x50", "300x250"; "top", "bottom", "top-left", "top-right", "bottom-left", "bottom-right".
std::string_view BannerSizeName(BannerSize size);
std::string_view BannerPositionName(BannerPosition position);

struct AdError {
  std::string message;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// Estimated earnings of one impression, in millionths of `currencyCode`.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

using RewardCallback = std::function<void(const AdReward&)>;

// A loaded app-open, interstitial or rewarded ad. Each one shows at most once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  AdFormat Format() const { return format_; }
  const std::string& UnitId() const { return unitId_; }

  // True while the ad is loaded, not yet shown, not destroyed and its network is alive.
  virtual bool CanShow() const = 0;
  // Puts the ad on screen until the player finishes it. `onReward` (rewarded ads only; others
  // ignore it) runs when the player has earned the reward, before Closed. An ad that cannot
  // show raises FailedToShow instead.
  virtual void Show(RewardCallback onReward = {}) = 0;
  // Frees the ad; it can no longer show. Handlers stay attached but never fire again.
  virtual void Destroy() = 0;

  // Opened, then Impression (and Paid) after Show; Clicked while on screen; Closed when the
  // player leaves it.
  Event<>& Opened() { return opened_; }
  Event<>& Impression() { return impression_; }
  Event<>& Clicked() { return clicked_; }
  Event<>& Closed() { return closed_; }
  Event<const AdError&>& FailedToShow() { return failedToShow_; }
  Event<const AdValue&>& Paid() { return paid_; }

 protected:
  FullScreenAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

 private:
  AdFormat format_;
  std::string unitId_;
  Event<> opened_;
  Event<> impression_;
  Event<> clicked_;
  Event<> closed_;
  Event<const AdError&> failedToShow_;
  Event<const AdValue&> paid_;
};

// A banner view. A new banner is not hidden: it appears as soon as a load succeeds.
class BannerView {
 public:
  using LoadCallback = std::function<void(std::optional<AdError> error)>;

  virtual ~BannerView() = default;
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  const std::string& UnitId() const { return unitId_; }
  BannerSize Size() const { return size_; }
  BannerPosition Position() const { return position_; }

  // Requests (or refreshes) the banner's ad; `done` gets no error on success. Optional.
  virtual void Load(LoadCallback done = {}) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Removes the banner for good; every later call is ignored.
  virtual void Destroy() = 0;
  virtual bool IsLoaded() const = 0;
  // Loaded, not hidden and not destroyed: on screen.
  virtual bool IsVisible() const = 0;

  Event<>& Impression() { return impression_; }
  Event<>& Clicked() { return clicked_; }
  Event<const AdValue&>& Paid() { return paid_; }

 protected:
  BannerView(std::string unitId, BannerSize size, BannerPosition position)
      : unitId_(std::move(unitId)), size_(size), position_(position) {}

 private:
  std::string unitId_;
  BannerSize size_;
  BannerPosition position_;
  Event<> impression_;
  Event<> clicked_;
  Event<const AdValue&> paid_;
};

// Exactly one of `ad` and `error` is set.
struct AdLoadResult {
  std::shared_ptr<FullScreenAd> ad;
  std::optional<AdError> error;
};

class AdNetwork : public EngineService {
 public:
  using InitCallback = std::function<void()>;
  using LoadCallback = std::function<void(AdLoadResult result)>;

  // Starts the SDK; `done` runs when it is ready. Loads may be issued before it answers.
  virtual void Initialize(InitCallback done) = 0;
  // Loads an app-open, interstitial or rewarded ad on `unitId`. Banners use CreateBanner;
  // AdFormat::Banner here fails.
  virtual void Load(AdFormat format, std::string_view unitId, LoadCallback done) = 0;
  // A new, unloaded banner. Call Load on it.
  virtual std::shared_ptr<BannerView> CreateBanner(std::string_view unitId, BannerSize size,
                                                   BannerPosition position) = 0;
  // Runs game actions on the main thread during the next frame.
  virtual MainThreadExecutor& Executor() = 0;
};

}  // namespace sc
