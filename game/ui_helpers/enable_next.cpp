#include "game/ui_helpers/enable_next.h"

#include "game/common/shown.h"

namespace sc::game {

void enableNext::Describe(sc::TypeBuilder<enableNext>& t) {
  SC_FIELD(t, disableaftersometime);
  SC_FIELD(t, timetodisable);
  SC_FIELD(t, objTOEnableAfterSometimeDisable);
  SC_FIELD(t, isOnEnable);
  SC_FIELD(t, activeordisableOnEnable);
  SC_FIELD(t, isOnDisable);
  SC_FIELD(t, activeordisableOnDisable);
  SC_FIELD(t, isSameObjects);
  SC_FIELD(t, genericObjs);
  SC_FIELD(t, objsforOnEnable);
  SC_FIELD(t, objsforOnDisable);
  SC_FIELD(t, SoundAudioSource);
}

void enableNext::OnEnable() {
  if (disableaftersometime) StartRoutine(HandOver());
  if (isOnEnable)
    SetShownAll(isSameObjects ? genericObjs : objsforOnEnable, activeordisableOnEnable);
}

void enableNext::OnDisable() {
  if (!isOnDisable) return;
  if (SoundAudioSource) SoundAudioSource->Play();
  SetShownAll(isSameObjects ? genericObjs : objsforOnDisable, activeordisableOnDisable);
}

// Ends with the object: hidden before the delay is up, it hands over nothing. The successor
// shows first so that hiding this object is the routine's last act.
sc::Routine enableNext::HandOver() {
  co_await sc::WaitForSecondsRealtime(timetodisable);
  SetShown(objTOEnableAfterSometimeDisable, true);
  Object().SetActive(false);
}

}  // namespace sc::game
