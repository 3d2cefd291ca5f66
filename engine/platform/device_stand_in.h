// The device stand-in: settings for what a phone would report, and records of what the game
// asked of it. Nothing is ever launched or passed to a shell: an accepted address is logged
// ("Open URL: <address>"), recorded and announced through UrlOpened, where the desktop front
// end shows it in a dialog. Vibrations are counted and announced (the front end shakes the
// view). Quit sets a flag the main loop reads. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/device.h"

namespace sc {

inline constexpr int kDefaultSystemMemoryMB = 4096;
inline constexpr int kDefaultQualityLevel = 2;

class DeviceStandIn : public Device {
 public:
  int SystemMemoryMB() const override { return memoryMB_; }
  NetworkReachability Reachability() const override { return reachability_; }
  bool OpenURL(std::string_view address) override;
  void Vibrate() override;
  void Quit() override { quitRequested_ = true; }
  void SetScreenNeverSleeps(bool neverSleeps) override { neverSleeps_ = neverSleeps; }
  bool ScreenNeverSleeps() const override { return neverSleeps_; }
  void SetQualityLevel(int level, bool applyExpensiveChanges = true) override;
  int QualityLevel() const override { return quality_; }
  void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
  bool CursorVisible() const override { return cursorVisible_; }
  void SetCursorLocked(bool locked) override { cursorLocked_ = locked; }
  bool CursorLocked() const override { return cursorLocked_; }

  // ---- Controls (runner, front end, tests)
  // Megabytes, negative counts as 0 (default 4096).
  void SetSystemMemoryMB(int megabytes) { memoryMB_ = megabytes < 0 ? 0 : megabytes; }
  void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }
  bool QuitRequested() const { return quitRequested_; }
  void ClearQuitRequest() { quitRequested_ = false; }
  // Accepted addresses, oldest first.
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  int VibrationCount() const { return vibrations_; }
  bool LastQualityChangeWasExpensive() const { return lastExpensive_; }

  Event<const std::string&>& UrlOpened() { return urlOpened_; }
  Event<>& Vibrated() { return vibrated_; }

 private:
  int memoryMB_ = kDefaultSystemMemoryMB;
  NetworkReachability reachability_ = NetworkReachability::ViaLocalAreaNetwork;
  bool quitRequested_ = false;
  bool neverSleeps_ = false;
  int quality_ = kDefaultQualityLevel;
  bool lastExpensive_ = false;
  bool cursorVisible_ = true;
  bool cursorLocked_ = false;
  int vibrations_ = 0;
  std::vector<std::string> openedUrls_;
  Event<const std::string&> urlOpened_;
  Event<> vibrated_;
};

}  // namespace sc
