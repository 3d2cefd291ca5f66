/*
 * Answers consent requests from local settings and keeps at most one form open until it is
 * answered. Results go through Deliver, which posts them to the executor, so no callback runs
 * inside the call that asked for it. A successful update sets both statuses, the form call then
 * acts on them, and CompleteForm closes the form and records an acceptance. While the status is
 * Unknown, a form call ends in an error.
 */
#include "engine/platform/consent_stand_in.h"

#include <algorithm>
#include <utility>

namespace sc {

ConsentStandIn::ConsentStandIn(MainThreadExecutor& executor)
    : executor_(executor), self_(std::make_shared<ConsentStandIn*>(this)) {}

// The posted action holds only a weak pointer to self_, so an answer that comes due after the
// service is destroyed is dropped and its callback never runs.
void ConsentStandIn::Deliver(double delaySeconds, std::function<void(ConsentStandIn&)> fn) {
  executor_.PostAfter(delaySeconds,
                      [life = std::weak_ptr<ConsentStandIn*>(self_), fn = std::move(fn)] {
                        if (auto service = life.lock()) fn(**service);
                      });
}

void ConsentStandIn::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                              SuccessCallback onSuccess, ErrorCallback onError) {
  ++updateCount_;
  lastRequest_ = parameters;
  Deliver(updateLatency_, [debug = parameters.debugSettings, onSuccess = std::move(onSuccess),
                           onError = std::move(onError)](ConsentStandIn& service) {
    // The failure policy is read when the answer is due, like a network that drops meanwhile.
    if (service.updateError_) {
      if (onError) onError(ConsentError{*service.updateError_});
      return;
    }
    service.FinishUpdate(debug);
    if (onSuccess) onSuccess();
  });
}

void ConsentStandIn::FinishUpdate(const ConsentDebugSettings& debug) {
  const auto& ids = debug.testDeviceIds;
  bool testDevice = std::find(ids.begin(), ids.end(), deviceId_) != ids.end();
  bool required = formRequired_;
  // A matching device id lets the geography override formRequired_ both ways: EEA requires the
  // form even when the flag is false, NotEEA waives it even when true.
  if (testDevice && debug.geography != DebugGeography::Disabled) {
    required = debug.geography == DebugGeography::EEA;
  }
  if (!required) {
    status_ = ConsentStatus::NotRequired;
    privacy_ = PrivacyOptionsRequirementStatus::NotRequired;
    return;
  }
  // An earlier acceptance outlives further updates, so the player is not asked again until
  // ResetConsent clears obtained_.
  status_ = obtained_ ? ConsentStatus::Obtained : ConsentStatus::Required;
  privacy_ = PrivacyOptionsRequirementStatus::Required;
}

void ConsentStandIn::LoadAndShowConsentFormIfRequired(FormClosedCallback onClosed) {
  std::optional<ConsentError> error;
  if (status_ == ConsentStatus::Unknown) {
    error = ConsentError{"Consent information has not been updated."};
  } else if (IsFormShowing()) {
    error = ConsentError{"A consent form is already showing."};
  } else if (status_ == ConsentStatus::Required && formError_) {
    error = ConsentError{*formError_};
  }
  if (error || status_ != ConsentStatus::Required) {
    Deliver(0, [onClosed = std::move(onClosed), error](ConsentStandIn&) {
      if (onClosed) onClosed(error);
    });
    return;
  }
  ++formShowCount_;
  // An empty callback still marks the form as showing.
  formClosed_ = onClosed ? std::move(onClosed) : [](std::optional<ConsentError>) {};
  // The serial ties a timer to its own form. If form 1 is answered by hand and form 2 opens before
  // the first delay ends, the old timer carries 1, finds 2 and leaves the new form open.
  int serial = ++formSerial_;
  if (!autoAnswer_.enabled) return;
  Deliver(autoAnswer_.delaySeconds, [serial](ConsentStandIn& service) {
    if (service.IsFormShowing() && service.formSerial_ == serial) {
      service.CompleteForm(service.autoAnswer_.positive);
    }
  });
}

bool ConsentStandIn::CompleteForm(bool accepted) {
  if (!IsFormShowing()) return false;
  if (accepted) {
    obtained_ = true;
    status_ = ConsentStatus::Obtained;
  }
  // The state is cleared before the callback is posted, so IsFormShowing is already false when it
  // runs and it may open another form. A moved-from std::function has an unspecified value, hence
  // the explicit nullptr.
  FormClosedCallback onClosed = std::move(formClosed_);
  formClosed_ = nullptr;
  Deliver(0, [onClosed = std::move(onClosed)](ConsentStandIn&) { onClosed(std::nullopt); });
  return true;
}

void ConsentStandIn::ResetConsent() {
  status_ = ConsentStatus::Unknown;
  privacy_ = PrivacyOptionsRequirementStatus::Unknown;
  obtained_ = false;
}

}  // namespace sc
