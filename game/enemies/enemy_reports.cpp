#include "game/enemies/enemy_reports.h"

#include "engine/core/type_info.h"
#include "game/boot/data_handler.h"

namespace sc::game {

void SendToComponents(sc::SceneObject& object, std::string_view op) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    sc::Component* c = object.ComponentAt(i);
    if (c->IsDestroyPending()) continue;
    const sc::OpInfo* info = c->GetTypeInfo().FindOp(op);
    if (info && !info->hasArg) info->call(*c, sc::Value{});
  }
}

void EnableComponentOfType(sc::SceneObject& object, std::string_view typeName) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    sc::Component* c = object.ComponentAt(i);
    if (c->GetTypeInfo().Name() == typeName) c->SetEnabled(true);
  }
}

void CountAchievement(sc::World& world, int32_t DATA::*counter) {
  if (DataHandler* handler = DataHandler::Instance(world)) handler->inGameData.*counter += 1;
}

void AddCoinFromGenerator(sc::World& world) {
  const sc::Registry* registry = world.GetRegistry();
  const sc::TypeInfo* type = registry ? registry->Find("CoinsGenerator") : nullptr;
  if (!type) return;
  if (sc::Component* generator = world.FindFirstOfType(*type)) generator->CallOperation("Add");
}

}  // namespace sc::game
