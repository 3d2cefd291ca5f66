// One day of a daily-reward panel: the reward record a scene gives each day, and the slot that
// shows it (its number, amount, icon and whether it is claimed, ready or still to come).
//
// Record value form: {"amount": 500, "sprite": "coins_small", "label": "BONUS"};
// sprite and label may be left off. A label, when given, is shown instead of the amount.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc::pkg {

struct DailyReward {
  // Coins, >= 0.
  int amount = 0;
  std::string sprite;
  std::string label;
};

enum class DailyRewardDayState { Locked, Ready, Claimed };

}  // namespace sc::pkg

SC_ENUM_NAMES(sc::pkg::DailyRewardDayState, "Locked", "Ready", "Claimed");

template <>
struct sc::FieldCodec<sc::pkg::DailyReward> {
  static FieldType Type() {
    return FieldType::MakeRecord({{"amount", FieldKind::Int},
                                  {"sprite", FieldKind::String, true},
                                  {"label", FieldKind::String, true}});
  }
  static Value Get(const sc::pkg::DailyReward& r);
  static bool Set(sc::pkg::DailyReward& dst, const Value& v);
};

namespace sc::pkg {

// The slot of day `day` (1..7). Every reference may be absent. The panel fills it (Show);
// it reads nothing itself.
class DailyRewardDay : public Component {
  SC_COMPONENT(DailyRewardDay, Component)
 public:
  int day = 1;
  Ref<Text> dayText;
  Ref<Text> amountText;
  Ref<Image> icon;
  // Shown while the day is claimed, and while it is ready to claim.
  Ref<SceneObject> claimedMark;
  Ref<SceneObject> readyMark;
  // "{0}" is the day number.
  std::string dayFormat = "DAY {0}";

  DailyRewardDayState State() const { return state_; }
  // Writes the slot's texts, icon and marks.
  void Show(const DailyReward& reward, DailyRewardDayState state);

  static void Describe(TypeBuilder<DailyRewardDay>& t) {
    SC_FIELD(t, day).Range(1, 7);
    SC_FIELD(t, dayText);
    SC_FIELD(t, amountText);
    SC_FIELD(t, icon);
    SC_FIELD(t, claimedMark);
    SC_FIELD(t, readyMark);
    SC_FIELD(t, dayFormat);
  }

 private:
  DailyRewardDayState state_ = DailyRewardDayState::Locked;
};

}  // namespace sc::pkg
