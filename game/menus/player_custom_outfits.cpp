/*
 * Turns stored outfit choices into material names on a character's renderer, and reads and writes
 * outfit records as four-string lists. Each For* method fetches its choice from Preferences, and
 * Apply looks up the outfit through Entry and writes one of its strings into one material slot.
 * The Change* methods step the stored choice through Stepped, save it, then run the matching For*
 * method, which reads it back. OutfitPartPreview follows the same renderer by comparing names on
 * each late update.
 */
#include "game/menus/player_custom_outfits.h"

#include <algorithm>

#include "game/common/preferences.h"

namespace sc {

Value FieldCodec<game::OutfitCustomizations>::Get(const game::OutfitCustomizations& r) {
  return Value(ValueList{Value(r.shirt), Value(r.Tshirt), Value(r.pant), Value(r.shoes)});
}

// Accepts only a list of exactly four strings, in the order Get writes them. The parts go into a
// local record first, so a failure halfway returns false and leaves dst as it was.
bool FieldCodec<game::OutfitCustomizations>::Set(game::OutfitCustomizations& dst, const Value& v) {
  const ValueList* list = v.As<ValueList>();
  if (!list || list->size() != 4) return false;
  game::OutfitCustomizations r;
  std::string* parts[] = {&r.shirt, &r.Tshirt, &r.pant, &r.shoes};
  for (size_t i = 0; i < 4; ++i) {
    const std::string* s = (*list)[i].As<std::string>();
    if (!s) return false;
    *parts[i] = *s;
  }
  dst = std::move(r);
  return true;
}

}  // namespace sc

namespace sc::game {

namespace {
constexpr int kPantSlot = 0;
constexpr int kShoesSlot = 2;
constexpr int kShirtSlot = 4;
constexpr int kTShirtSlot = 5;
}  // namespace

// Nothing limits what the store holds, so a choice past either end of the list is taken as
// that end rather than read outside the list.
const OutfitCustomizations* PlayerCustomOutfits::Entry(int choice) const {
  if (playerCustomization.empty()) return nullptr;
  const int last = static_cast<int>(playerCustomization.size()) - 1;
  return &playerCustomization[static_cast<size_t>(std::clamp(choice, 0, last))];
}

// Changes a copy of the material list and assigns it back whole. A list too short for the slot
// grows with empty names: three materials and slot 5 give six entries, with 3 and 4 empty.
void PlayerCustomOutfits::Apply(int slot, int choice, std::string OutfitCustomizations::*part) {
  const OutfitCustomizations* entry = Entry(choice);
  if (!player || !entry) return;
  std::vector<std::string> materials = player->materials;
  if (materials.size() <= static_cast<size_t>(slot))
    materials.resize(static_cast<size_t>(slot) + 1);
  materials[static_cast<size_t>(slot)] = entry->*part;
  player->materials = std::move(materials);
}

void PlayerCustomOutfits::ForShirtOutfit() {
  Apply(kShirtSlot, Preferences::Instance(GetWorld())->ShirtID(), &OutfitCustomizations::shirt);
}

void PlayerCustomOutfits::ForTShirtOutfit() {
  Apply(kTShirtSlot, Preferences::Instance(GetWorld())->TshirtID(), &OutfitCustomizations::Tshirt);
}

void PlayerCustomOutfits::ForPantOutfit() {
  Apply(kPantSlot, Preferences::Instance(GetWorld())->pantID(), &OutfitCustomizations::pant);
}

void PlayerCustomOutfits::ForShoesOutfit() {
  Apply(kShoesSlot, Preferences::Instance(GetWorld())->shoesID(), &OutfitCustomizations::shoes);
}

int PlayerCustomOutfits::Stepped(int choice, int step) const {
  const int count = static_cast<int>(playerCustomization.size());
  if (count == 0) return 0;
  const int from = std::clamp(choice, 0, count - 1);
  // The second addition keeps a step back from going negative: with 5 outfits, choice 0 and step
  // -1 give (-1 + 5) % 5 = 4.
  return ((from + step) % count + count) % count;
}

void PlayerCustomOutfits::ChangeShirt(int step) {
  auto prefs = Preferences::Instance(GetWorld());
  // The new choice must be stored before ForShirtOutfit runs, because that method takes its choice
  // from Preferences.
  prefs->ShirtID(Stepped(prefs->ShirtID(), step));
  ForShirtOutfit();
}

void PlayerCustomOutfits::ChangeTShirt(int step) {
  auto prefs = Preferences::Instance(GetWorld());
  prefs->TshirtID(Stepped(prefs->TshirtID(), step));
  ForTShirtOutfit();
}

void PlayerCustomOutfits::ChangePant(int step) {
  auto prefs = Preferences::Instance(GetWorld());
  prefs->pantID(Stepped(prefs->pantID(), step));
  ForPantOutfit();
}

void PlayerCustomOutfits::ChangeShoes(int step) {
  auto prefs = Preferences::Instance(GetWorld());
  prefs->shoesID(Stepped(prefs->shoesID(), step));
  ForShoesOutfit();
}

void OutfitPartPreview::LateUpdate() {
  if (!own_ || !body || slot < 0 || slot >= body->MaterialCount()) return;
  const std::string& wanted = body->materials[static_cast<size_t>(slot)];
  if (own_->Material() != wanted) own_->SetMaterial(wanted);
}

}  // namespace sc::game
