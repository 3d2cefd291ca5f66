// The ad network's user-consent module as the game sees it: consent-information update,
// consent and privacy-options status, the consent form, and whether ads may be requested.
//
// Reach it with world.GetService<ConsentService>() (once, at start-up) or through the
// Platform. Every callback runs on the main thread through the ad SDK's executor, during a
// later frame than the call that asked for it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace sc {

enum class DebugGeography { Disabled, EEA, NotEEA };

// Debug settings take effect only on a device whose id is in `testDeviceIds`.
struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings debugSettings;
};

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };

struct ConsentError {
  std::string message;
};

class ConsentService : public EngineService {
 public:
  using SuccessCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const ConsentError& error)>;
  // No error when the form was closed by the player or did not need to show.
  using FormClosedCallback = std::function<void(std::optional<ConsentError> error)>;

  // Refreshes the consent information; exactly one of the callbacks runs.
  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                        SuccessCallback onSuccess, ErrorCallback onError) = 0;
  // Both read Unknown until an update has succeeded.
  virtual ConsentStatus GetConsentStatus() const = 0;
  virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
  // Shows the form when consent is required and waits for the player; otherwise closes at
  // once with no error. An update must have succeeded first.
  virtual void LoadAndShowConsentFormIfRequired(FormClosedCallback onClosed) = 0;
  // Consent obtained or not required.
  virtual bool CanRequestAds() const = 0;
};

}  // namespace sc
