/*
 * Asks the consent service for this user's status and, if a form is due, has it loaded and shown.
 * Start makes the request, OnConsentInfoUpdated decides on the answer, and a last callback logs
 * the result. The steps are asynchronous, so they must not rely on the component still being
 * alive.
 */
#include "game/boot/consent_form.h"

#include "engine/platform/consent.h"
#include "engine/platform/device.h"

namespace sc::game {

void Consent_Form::Start() {
  sc::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  request.debugSettings.geography = sc::DebugGeography::EEA;
  request.debugSettings.testDeviceIds = {""};

  auto* device = GetWorld().GetService<sc::Device>();
  // Only a device that reports no network stops here; without a Device service the request is
  // still made.
  if (device && device->Reachability() == sc::NetworkReachability::NotReachable) return;
  auto* consent = GetWorld().GetService<sc::ConsentService>();
  if (!consent) return;

  sc::Ref<Consent_Form> self(this);
  consent->RequestConsentInfoUpdate(
      request, [consent, self] { OnConsentInfoUpdated(*consent, self); },
      [](const sc::ConsentError& error) {
        sc::Log::Error("Consent update error: " + error.message);
      });
}

// Static, with the component passed as a Ref, so it can run after the component has been
// destroyed.
void Consent_Form::OnConsentInfoUpdated(sc::ConsentService& consent, sc::Ref<Consent_Form> self) {
  // The answer can come after the splash has moved on. The form is still owed to the player
  // then; only the once-per-component guard has nobody left to keep it.
  bool alreadyAsked = self && self->consentFormShown;
  bool required =
      consent.GetPrivacyOptionsRequirementStatus() == sc::PrivacyOptionsRequirementStatus::Required;
  bool obtained = consent.GetConsentStatus() == sc::ConsentStatus::Obtained;
  // Any one of the three reasons is enough to skip the form, and they share one log line.
  if (!required || obtained || alreadyAsked) {
    sc::Log::Info("Consent is not required or already obtained.");
    return;
  }
  // Set before loading, so a second answer arriving while the form loads does not open another.
  if (self) self->consentFormShown = true;
  sc::Log::Info("Showing Consent Form...");
  sc::ConsentService* service = &consent;
  consent.LoadAndShowConsentFormIfRequired([service](std::optional<sc::ConsentError> error) {
    if (error) {
      sc::Log::Error("Form error: " + error->message);
    } else if (service->CanRequestAds()) {
      sc::Log::Info("Consent obtained, ads can be requested.");
    }
  });
}

}  // namespace sc::game
