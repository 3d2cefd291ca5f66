/*
 * Converts a day's reward record to and from a generic value list and draws a record into its
 * slot. The list order is amount, sprite, label, and both directions must agree on it. Show takes
 * the state from its caller and keeps it for State.
 */
#include "packages/daily_rewards/daily_reward_day.h"

#include "engine/core/format.h"

namespace sc {

Value FieldCodec<pkg::DailyReward>::Get(const pkg::DailyReward& r) {
  return Value(ValueList{Value(r.amount), Value(r.sprite), Value(r.label)});
}

bool FieldCodec<pkg::DailyReward>::Set(pkg::DailyReward& dst, const Value& v) {
  const ValueList* list = v.As<ValueList>();
  if (!list || list->empty() || list->size() > 3) return false;
  // Filled aside and moved at the end, so a rejected list leaves dst unchanged.
  pkg::DailyReward r;
  if (!(*list)[0].ToInt(r.amount) || r.amount < 0) return false;
  std::string* texts[] = {&r.sprite, &r.label};
  for (size_t i = 1; i < list->size(); ++i) {
    const std::string* s = (*list)[i].As<std::string>();
    if (!s) return false;
    *texts[i - 1] = *s;
  }
  dst = std::move(r);
  return true;
}

}  // namespace sc

namespace sc::pkg {

void DailyRewardDay::Show(const DailyReward& reward, DailyRewardDayState state) {
  state_ = state;
  if (dayText) dayText->SetText(FormatComposite(dayFormat, day));
  if (amountText) {
    amountText->SetText(reward.label.empty() ? FormatInt(reward.amount) : reward.label);
  }
  // An empty sprite name leaves the icon's current picture.
  if (icon && !reward.sprite.empty()) icon->SetSprite(reward.sprite);
  if (claimedMark) claimedMark->SetActive(state == DailyRewardDayState::Claimed);
  if (readyMark) readyMark->SetActive(state == DailyRewardDayState::Ready);
}

}  // namespace sc::pkg
