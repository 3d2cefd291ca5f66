// Consent_Form: on its first frame, asks the ad network's consent module whether this user
// must see a consent form, and shows it once if so. Every outcome is only logged; the game
// goes on either way, and the ad service does not wait for it.
//
// Log lines: "Consent update error: <message>" and "Form error: <message>" (errors),
// "Consent is not required or already obtained.", "Showing Consent Form...",
// "Consent obtained, ads can be requested.".
//
// Without network reachability no request is made in this run. Without a consent service
// (a World without the platform) the component does nothing.
#pragma once

#include "engine/core/core.h"

namespace sc {
class ConsentService;
}

namespace sc::game {

class Consent_Form : public sc::Component {
  SC_COMPONENT(Consent_Form, sc::Component)

 public:
  void Start() override;

 private:
  static void OnConsentInfoUpdated(sc::ConsentService& consent, sc::Ref<Consent_Form> self);

  // Set once the form has been asked for, so that this component asks at most once.
  bool consentFormShown = false;
};

}  // namespace sc::game
