/*
 * Turns ad formats, banner sizes and banner positions into fixed words, and words back into
 * formats. The name tables are indexed by enum value without a range check, so their order must
 * match the enums. The returned views point at string literals and stay valid for the whole run.
 */
#include "engine/platform/ad_network.h"

#include <array>

namespace sc {
namespace {

constexpr std::array<std::string_view, kAdFormatCount> kFormatNames = {"appopen", "banner",
                                                                       "interstitial", "rewarded"};

constexpr std::array<std::string_view, 6> kPositionNames = {
    "top", "bottom", "top-left", "top-right", "bottom-left", "bottom-right"};

}  // namespace

std::string_view AdFormatName(AdFormat format) { return kFormatNames[static_cast<size_t>(format)]; }

std::optional<AdFormat> AdFormatFromName(std::string_view name) {
  // The match is exact, case included: "banner" is found at index 1 and gives AdFormat::Banner,
  // while "Banner" gives nullopt.
  for (size_t i = 0; i < kFormatNames.size(); ++i) {
    if (kFormatNames[i] == name) return static_cast<AdFormat>(i);
  }
  return std::nullopt;
}

AdPixelSize BannerPixelSize(BannerSize size) {
  return size == BannerSize::Standard ? AdPixelSize{320, 50} : AdPixelSize{300, 250};
}

std::string_view BannerSizeName(BannerSize size) {
  return size == BannerSize::Standard ? "320x50" : "300x250";
}

std::string_view BannerPositionName(BannerPosition position) {
  return kPositionNames[static_cast<size_t>(position)];
}

}  // namespace sc
