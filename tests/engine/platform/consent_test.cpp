#include <gtest/gtest.h>

#include "tests/engine/platform/platform_test_util.h"

namespace sc::test {
namespace {

using Strings = std::vector<std::string>;

class ConsentTest : public PlatformTest {
 protected:
  ConsentStandIn& Consent() { return *platform.consent; }

  // The request the splash makes: EEA debug geography for one empty test id.
  void Update(ConsentDebugSettings debug = {DebugGeography::EEA, {""}}) {
    Consent().RequestConsentInfoUpdate(
        {false, std::move(debug)}, [this] { Note("updated"); },
        [this](const ConsentError& e) { Note("update error: " + e.message); });
  }
  void ShowForm() {
    Consent().LoadAndShowConsentFormIfRequired([this](std::optional<ConsentError> e) {
      Note(e ? "form error: " + e->message : "form closed");
    });
  }
};

TEST_F(ConsentTest, UpdateErrorReachesOnlyTheErrorCallback) {
  Consent().SetUpdateError("Network error.");
  Update();
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"update error: Network error."}));
  EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(Consent().CanRequestAds());
  ShowForm();  // before any successful update
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"form error: Consent information has not been updated."}));
}

TEST_F(ConsentTest, RequiredFormWaitsForThePlayer) {
  Consent().SetAutoAnswer({.enabled = false});
  Consent().SetFormRequired(true);
  // Declining comes first because it leaves the status at Required, so the second round can start
  // from the same expectations. After an acceptance, Obtained would outlast the next Update and
  // the checks before the form would fail.
  for (bool accepts : {false, true}) {
    SCOPED_TRACE(accepts ? "accepts" : "declines");
    Update();
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"updated"}));
    EXPECT_EQ(Consent().GetPrivacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::Required);
    EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(Consent().CanRequestAds());
    ShowForm();
    // 300 frames are 5 s, well past the 1 s after which the default auto-answer would have closed
    // the form.
    Frames(300);
    EXPECT_TRUE(Consent().IsFormShowing());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Consent().CompleteForm(accepts));
    EXPECT_FALSE(Consent().IsFormShowing());
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"form closed"}));
    EXPECT_EQ(Consent().CanRequestAds(), accepts);
    EXPECT_EQ(Consent().GetConsentStatus(),
              accepts ? ConsentStatus::Obtained : ConsentStatus::Required);
  }
  EXPECT_EQ(Consent().FormShowCount(), 2);
  // Obtained consent survives the next update.
  Update();
  Frames(1);
  EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Obtained);
}

TEST_F(ConsentTest, DebugGeographyAppliesOnlyToListedTestDevices) {
  struct Case {
    ConsentDebugSettings debug;
    bool formRequired;
    ConsentStatus expected;
  };
  // Rows two and three expect the opposite of what formRequired asks for, so their status can only
  // come from the debug geography. With Disabled there is no override, and formRequired = true
  // gives Required.
  const Case cases[] = {
      {{DebugGeography::EEA, {""}}, false, ConsentStatus::NotRequired},
      {{DebugGeography::EEA, {kStandInDeviceId}}, false, ConsentStatus::Required},
      {{DebugGeography::NotEEA, {kStandInDeviceId}}, true, ConsentStatus::NotRequired},
      {{DebugGeography::Disabled, {kStandInDeviceId}}, true, ConsentStatus::Required},
  };
  for (const Case& c : cases) {
    Consent().ResetConsent();
    Consent().SetFormRequired(c.formRequired);
    Update(c.debug);
    Frames(1);
    EXPECT_EQ(Consent().GetConsentStatus(), c.expected)
        << "geography " << static_cast<int>(c.debug.geography) << " id "
        << c.debug.testDeviceIds[0];
  }
  // Stops the test here if no request was recorded, since the next line dereferences it.
  ASSERT_TRUE(Consent().LastRequest());
  EXPECT_FALSE(Consent().LastRequest()->tagForUnderAgeOfConsent);
}

TEST_F(ConsentTest, FormClosesAtOnceWhenNotRequiredAndAutoAnswersOtherwise) {
  Update();
  Frames(1);
  ShowForm();
  EXPECT_FALSE(Consent().IsFormShowing());
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"updated", "form closed"}));
  EXPECT_TRUE(Consent().CanRequestAds());

  Consent().SetFormRequired(true);
  Consent().SetFormError("Form unavailable.");
  Update();
  Frames(1);
  ShowForm();
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"updated", "form error: Form unavailable."}));

  // No new Update is needed: the one made before the failed attempt still counts.
  Consent().SetFormError(std::nullopt);
  ShowForm();  // default auto-answer: accepted after 1 s of real time
  // 59 frames are about 0.983 s, just short of the answer; two more reach about 1.017 s, just past
  // it.
  Frames(59);
  EXPECT_TRUE(Consent().IsFormShowing());
  Frames(2);
  EXPECT_EQ(Take(), (Strings{"form closed"}));
  EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Obtained);
}

}  // namespace
}  // namespace sc::test
