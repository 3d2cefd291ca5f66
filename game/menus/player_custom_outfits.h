// PlayerCustomOutfits dresses the gang-city character: each outfit operation puts the
// material of the stored choice (Preferences shirtID, TshirtID, PantID, shoesID) into its
// slot of the character's renderer: 0 trousers, 2 shoes, 4 shirt, 5 T-shirt. A stored
// choice outside the outfit list is taken as the nearest end of it.
//
// The Change* operations are the outfit screen's arrows: they step a choice round the list,
// store it and apply it. OutfitPartPreview shows one slot of the character's renderer on a
// body part of the menu's preview figure.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/renderer.h"

namespace sc::game {

struct OutfitCustomizations {
  std::string shirt;
  std::string Tshirt;
  std::string pant;
  std::string shoes;
};

}  // namespace sc::game

template <>
struct sc::FieldCodec<sc::game::OutfitCustomizations> {
  static FieldType Type() {
    return FieldType::MakeRecord({{"shirt", FieldKind::String},
                                  {"Tshirt", FieldKind::String},
                                  {"pant", FieldKind::String},
                                  {"shoes", FieldKind::String}});
  }
  static Value Get(const sc::game::OutfitCustomizations& r);
  static bool Set(sc::game::OutfitCustomizations& dst, const Value& v);
};

namespace sc::game {

class PlayerCustomOutfits : public sc::Component {
  SC_COMPONENT(PlayerCustomOutfits, sc::Component)

 public:
  std::vector<OutfitCustomizations> playerCustomization;
  sc::Ref<sc::Renderer> player;

  void ForShirtOutfit();
  void ForTShirtOutfit();
  void ForPantOutfit();
  void ForShoesOutfit();
  void CheckOutfitSatus() {}
  // `step` choices on (negative: back), wrapping round the list.
  void ChangeShirt(int step);
  void ChangeTShirt(int step);
  void ChangePant(int step);
  void ChangeShoes(int step);

  static void Describe(sc::TypeBuilder<PlayerCustomOutfits>& t) {
    SC_FIELD(t, playerCustomization);
    SC_FIELD(t, player);
    SC_OP(t, ForShirtOutfit);
    SC_OP(t, ForTShirtOutfit);
    SC_OP(t, ForPantOutfit);
    SC_OP(t, ForShoesOutfit);
    SC_OP(t, CheckOutfitSatus);
    SC_OP(t, ChangeShirt);
    SC_OP(t, ChangeTShirt);
    SC_OP(t, ChangePant);
    SC_OP(t, ChangeShoes);
  }

 private:
  // The list entry for a stored choice: the choice itself, or the nearest end of the list.
  const OutfitCustomizations* Entry(int choice) const;
  void Apply(int slot, int choice, std::string OutfitCustomizations::*part);
  int Stepped(int choice, int step) const;
};

class OutfitPartPreview : public sc::Component {
  SC_COMPONENT(OutfitPartPreview, sc::Component)

 public:
  // The character's renderer and the slot this part shows.
  sc::Ref<sc::Renderer> body;
  int slot = 0;

  void Awake() override { own_ = GetComponent<sc::Renderer>(); }
  void LateUpdate() override;

  static void Describe(sc::TypeBuilder<OutfitPartPreview>& t) {
    SC_FIELD(t, body);
    SC_FIELD(t, slot);
  }

 private:
  sc::Ref<sc::Renderer> own_;
};

}  // namespace sc::game
