// MyMenuManager: the arena's panel in the hub. It creates "NoOfKills" with 10 the first time,
// stores the kill target typed into its input field, and opens the arena match (build
// index 7).
//
// A text that is not a whole number of at least one kill is refused: nothing is stored, the
// log says why, and `message` (when set) tells the player. The field then shows the stored
// target again, so what it shows is always what the match will use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/core.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace sc::game {

// The kill target in `text`: an optional sign, decimal digits and surrounding spaces; empty
// when that is not a number within the int range or is below 1.
std::optional<int> ParseKillTarget(std::string_view text);

class MyMenuManager : public sc::Component {
  SC_COMPONENT(MyMenuManager, sc::Component)

 public:
  static constexpr int kDefaultKills = 10;
  static constexpr int kArenaScene = 7;
  static constexpr const char* kRefusal = "ENTER A WHOLE NUMBER OF KILLS, 1 OR MORE";

  sc::Ref<sc::InputField> inputField;
  sc::Ref<sc::Text> message;

  void Awake() override;
  void OnEnable() override;

  void SetNoOfKills();
  void StartGame();

  static void Describe(sc::TypeBuilder<MyMenuManager>& t) {
    SC_FIELD(t, inputField);
    SC_FIELD(t, message);
    SC_OP(t, SetNoOfKills);
    SC_OP(t, StartGame);
  }

 private:
  void ShowStoredTarget();
};

}  // namespace sc::game
