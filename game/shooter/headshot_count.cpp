/*
 * Adds one to each manager's totalHeadshot through its static Instance; an empty Instance is
 * skipped and doesn't hold up the other.
 */
#include "game/shooter/headshot_count.h"

#include "game/shooter/game_manager_script.h"
#include "game/shooter/game_manager_script_for_gang.h"

namespace sc::game {

void CountHeadshotOnEachManager() {
  if (GameManagerScript* manager = GameManagerScript::Instance.Get()) ++manager->totalHeadshot;
  if (GameManagerScriptForGang* gang = GameManagerScriptForGang::Instance.Get()) {
    ++gang->totalHeadshot;
  }
}

}  // namespace sc::game
