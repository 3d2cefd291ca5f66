// The consent stand-in: a controllable ConsentService for desktop, headless runs and tests.
//
// An update answers after UpdateLatency() real seconds (next frame by default). It fails when
// SetUpdateError holds a message; otherwise consent is required when the debug geography
// applies to this device and is EEA, or, without debug geography, when SetFormRequired says
// so (off by default, as outside the EEA). Required consent reads Required for both statuses
// until the player accepts the form (then Obtained); declining leaves it Required.
//
// A shown form waits for CompleteForm (the front end's dialog, a script) or the auto-answer
// (by default: accepted after 1 real second). Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/auto_answer.h"
#include "engine/platform/consent.h"
#include "engine/platform/main_thread_executor.h"

namespace sc {

// The id this device reports to debug settings; the game's empty test id does not match it.
inline constexpr const char* kStandInDeviceId = "STANDIN-DEVICE";

class ConsentStandIn : public ConsentService {
 public:
  // `executor` must outlive the service (both are World services).
  explicit ConsentStandIn(MainThreadExecutor& executor);
  ConsentStandIn(const ConsentStandIn&) = delete;
  ConsentStandIn& operator=(const ConsentStandIn&) = delete;

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                SuccessCallback onSuccess, ErrorCallback onError) override;
  ConsentStatus GetConsentStatus() const override { return status_; }
  PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override {
    return privacy_;
  }
  void LoadAndShowConsentFormIfRequired(FormClosedCallback onClosed) override;
  bool CanRequestAds() const override {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
  }

  // ---- Controls (runner, front end, tests)
  // The next updates fail with `message`; nullopt lets them succeed.
  void SetUpdateError(std::optional<std::string> message) { updateError_ = std::move(message); }
  void SetFormRequired(bool required) { formRequired_ = required; }
  // The form fails to load with `message`; nullopt lets it show.
  void SetFormError(std::optional<std::string> message) { formError_ = std::move(message); }
  // Real seconds from an update request to its answer; negative counts as 0.
  void SetUpdateLatency(double seconds) { updateLatency_ = seconds < 0 ? 0 : seconds; }
  void SetDeviceId(std::string id) { deviceId_ = std::move(id); }
  // How an open form ends when nobody answers it; `positive` means the player accepts.
  void SetAutoAnswer(const AutoAnswer& answer) { autoAnswer_ = answer; }
  void SetPlayerAccepts(bool accepts) { autoAnswer_.positive = accepts; }
  const AutoAnswer& GetAutoAnswer() const { return autoAnswer_; }

  bool IsFormShowing() const { return static_cast<bool>(formClosed_); }
  // The player answers the open form. False when none is showing.
  bool CompleteForm(bool accepted);
  // Forgets the statuses and the player's answer, as on a fresh install. An open form stays.
  void ResetConsent();

  // What the game asked for, for tests and the runner's trace.
  const std::optional<ConsentRequestParameters>& LastRequest() const { return lastRequest_; }
  int UpdateCount() const { return updateCount_; }
  int FormShowCount() const { return formShowCount_; }

 private:
  void FinishUpdate(const ConsentDebugSettings& debug);
  void Deliver(double delaySeconds, std::function<void(ConsentStandIn&)> fn);

  MainThreadExecutor& executor_;
  std::shared_ptr<ConsentStandIn*> self_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
  bool obtained_ = false;
  std::optional<std::string> updateError_;
  std::optional<std::string> formError_;
  bool formRequired_ = false;
  double updateLatency_ = 0;
  std::string deviceId_ = kStandInDeviceId;
  AutoAnswer autoAnswer_;
  FormClosedCallback formClosed_;
  int formSerial_ = 0;
  std::optional<ConsentRequestParameters> lastRequest_;
  int updateCount_ = 0;
  int formShowCount_ = 0;
};

}  // namespace sc
