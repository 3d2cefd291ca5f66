/*
 * Carries out the device calls that do more than store a value: addresses are checked, then
 * logged, recorded and announced, vibrations are counted and announced, and quality levels are
 * clamped.
 */
#include "engine/platform/device_stand_in.h"

#include <algorithm>

#include "engine/core/log.h"

namespace sc {
namespace {

constexpr size_t kMaxLoggedAddress = 200;

// A refused address goes to the log, so it must not be able to forge log lines.
std::string Printable(std::string_view address) {
  // Cutting first bounds the work and the log entry: a 5000-byte address becomes 200 bytes plus
  // "...".
  std::string text(address.substr(0, kMaxLoggedAddress));
  for (char& c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = '?';
  }
  if (address.size() > kMaxLoggedAddress) text += "...";
  return text;
}

}  // namespace

bool DeviceStandIn::OpenURL(std::string_view address) {
  if (!IsOpenableAddress(address)) {
    Log::Warning("OpenURL refused (not an http or https web address): " + Printable(address));
    return false;
  }
  std::string url(address);
  Log::Info("Open URL: " + url);
  // Recorded before it is announced, so a UrlOpened handler already finds the address in
  // OpenedUrls.
  openedUrls_.push_back(url);
  urlOpened_.Invoke(url);
  return true;
}

void DeviceStandIn::Vibrate() {
  ++vibrations_;
  vibrated_.Invoke();
}

void DeviceStandIn::SetQualityLevel(int level, bool applyExpensiveChanges) {
  // Out-of-range levels go to the nearest end: 9 becomes 5 and -1 becomes 0.
  quality_ = std::clamp(level, 0, kQualityLevelCount - 1);
  lastExpensive_ = applyExpensiveChanges;
}

}  // namespace sc
