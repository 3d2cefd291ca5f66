// The phone as the game sees it: memory size, network reachability, the browser, vibration,
// quitting, screen sleep, quality levels and the cursor.
//
// Reach it with world.GetService<Device>() (once, at start-up) or through the Platform.
// Everything answers at once on the main thread.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/world.h"

namespace sc {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
// "none", "carrier", "local": the words of play scripts.
std::string_view ReachabilityName(NetworkReachability reachability);
std::optional<NetworkReachability> ReachabilityFromName(std::string_view name);

// Quality levels 0..5, lowest first.
inline constexpr std::array<std::string_view, 6> kQualityLevelNames = {
    "Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
inline constexpr int kQualityLevelCount = static_cast<int>(kQualityLevelNames.size());

// True for an address the browser may open: "http://" or "https://" (any letter case)
// followed by a host, with no spaces or control characters, at most 2048 bytes.
bool IsOpenableAddress(std::string_view address);

class Device : public EngineService {
 public:
  virtual int SystemMemoryMB() const = 0;
  virtual NetworkReachability Reachability() const = 0;
  // Opens `address` in the browser. Only openable addresses (see IsOpenableAddress) are
  // accepted; others are refused with a warning and return false.
  virtual bool OpenURL(std::string_view address) = 0;
  virtual void Vibrate() = 0;
  // Asks the app to end; the main loop stops after the current frame.
  virtual void Quit() = 0;
  virtual void SetScreenNeverSleeps(bool neverSleeps) = 0;
  virtual bool ScreenNeverSleeps() const = 0;
  // `level` is clamped to 0..kQualityLevelCount-1. `applyExpensiveChanges` is recorded only.
  virtual void SetQualityLevel(int level, bool applyExpensiveChanges = true) = 0;
  virtual int QualityLevel() const = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  virtual bool CursorVisible() const = 0;
  virtual void SetCursorLocked(bool locked) = 0;
  virtual bool CursorLocked() const = 0;
};

}  // namespace sc
