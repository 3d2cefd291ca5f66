/*
 * Writes a kill into one line of the feed, picking the line by which objects are inactive.
 */
#include "game/shooter/kill_gui_handler.h"

namespace sc::game {

void KillGuiHandler::ShowKIllSlide(const std::string& killBy_, const std::string& killPerson_,
                                   int /*gunID*/) {
  std::size_t line = 0;
  for (std::size_t i = 0; i < killHolder.size() && i < 3; ++i) {
    if (killHolder[i] && !killHolder[i]->ActiveSelf()) {
      line = i;
      break;
    }
  }
  if (line < killBy.size() && killBy[line]) killBy[line]->SetText(killBy_);
  if (line < killPerson.size() && killPerson[line]) killPerson[line]->SetText(killPerson_);
  if (line < gunsVectorImage.size() && gunsVectorImage[line] && !gunsVector.empty()) {
    int pick = GetWorld().Rng().Range(0, static_cast<int>(gunsVector.size()));
    gunsVectorImage[line]->SetSprite(gunsVector[static_cast<std::size_t>(pick)]);
  }
  // Shown last, so a hidden line appears with its new names and icon already set.
  if (line < killHolder.size() && killHolder[line]) killHolder[line]->SetActive(true);
}

}  // namespace sc::game
