/*
 * Checks how types describe themselves by name, so that fields, statics and operations can be
 * reached through a registry without knowing the C++ type. Each sample type lists its members in
 * Describe; the tests then look them up in the type info and set or call them with loosely typed
 * values. Statics are shared by the whole program and outlive a single test, so the tests change
 * and reset them explicitly. The last test covers an event whose handlers change during a call.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "tests/engine/core/test_components.h"

namespace sc::test {

enum class Crime { Civilian, Police };

}  // namespace sc::test

// The names pair with the enumerators in order, so "Police" sets Crime::Police. The namespace is
// closed around this line to put it at global scope.
SC_ENUM_NAMES(sc::test::Crime, "Civilian", "Police");

namespace sc::test {
namespace {

class Menu : public Component {
  SC_COMPONENT(Menu, Component)
 public:
  static int LevelNum;
  int coins = 0;
  Crime crime = Crime::Civilian;
  // Describe does not list this field or `last`; by name they are reached only through the Aim and
  // Say operations.
  Vec3 spot;
  std::string last;
  void Add(int n) { coins += n; }
  void Say(const std::string& s) { last = s; }
  void Aim(Vec3 v) { spot = v; }
  void Reset() { coins = 0; }
  static void Describe(TypeBuilder<Menu>& t) {
    SC_FIELD(t, coins).Range(0, 99999);
    SC_FIELD(t, crime);
    SC_STATIC(t, LevelNum);
    SC_OP(t, Add);
    SC_OP(t, Say);
    SC_OP(t, Aim);
    SC_OP(t, Reset);
  }
};
int Menu::LevelNum = 1;

class SubMenu : public Menu {
  // There is no Describe here: the members the test finds on this type come from Menu.
  SC_COMPONENT(SubMenu, Menu)
};

TEST(Registry, NamesResolveToFieldsStaticsAndOperations) {
  Registry reg;
  reg.Add<Menu>();
  reg.Add<SubMenu>();
  const TypeInfo* t = reg.Find("SubMenu");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(reg.Find("Nope"), nullptr);

  World w(&reg);
  Component* c = w.CreateObject("menu").AddComponent(*t);
  ASSERT_NE(c, nullptr);
  const FieldInfo* coins = t->FindField("coins");
  ASSERT_NE(coins, nullptr) << "inherited from the base";
  EXPECT_EQ(coins->hint, "range 0 99999");
  EXPECT_TRUE(coins->hint.IsRange());
  EXPECT_EQ(coins->hint.max, 99999);
  EXPECT_FALSE(t->FindField("crime")->hint.IsRange()) << "no hint: a plain editor";
  EXPECT_TRUE(coins->set(*c, Value(12)));
  EXPECT_FALSE(coins->set(*c, Value("twelve")));
  EXPECT_TRUE(c->CallOperation("Add", Value(3.0f)));  // floats convert to int parameters
  // 12 was set and 3 added; 15 also proves that the refused "twelve" left the field alone.
  EXPECT_EQ(static_cast<Menu*>(c)->coins, 15);
  EXPECT_TRUE(c->CallOperation("Say", Value("hi")));
  EXPECT_TRUE(c->CallOperation("Aim", Value(Vec3{1, 2, 3})));
  EXPECT_EQ(static_cast<Menu*>(c)->spot, (Vec3{1, 2, 3}));

  const FieldInfo* crime = t->FindField("crime");
  EXPECT_TRUE(crime->set(*c, Value("Police")));
  // An unknown name is refused and the earlier Police stays.
  EXPECT_FALSE(crime->set(*c, Value("Pirate")));
  EXPECT_EQ(static_cast<Menu*>(c)->crime, Crime::Police);

  const StaticFieldInfo* level = t->FindStatic("LevelNum");
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->set(Value(4)));
  EXPECT_EQ(Menu::LevelNum, 4);

  // Declared statics go back to zero, the base's once even when a subtype is added too.
  reg.ResetStatics();
  // Zero, not the 1 that LevelNum is defined with.
  EXPECT_EQ(Menu::LevelNum, 0);

  // Capturing starts after the earlier refused sets, so the two lines counted below belong to the
  // unknown operation and the wrong argument type.
  LogCapture log;
  EXPECT_FALSE(c->CallOperation("Missing"));
  EXPECT_FALSE(c->CallOperation("Say", Value(Vec3{})));
  EXPECT_EQ(log.Lines().size(), 2u);
}

// A component made of parts: a nested part, a grouped part, and an ungrouped own field.
class Tank {
  SC_PART(Tank)
 public:
  float level = 0;
  void Fill(float to) { level = to; }
  static void Describe(TypeBuilder<Tank>& t) {
    SC_FIELD(t, level);
    SC_OP(t, Fill);
  }
};

class Dashboard {
  SC_PART(Dashboard)
 public:
  static int shown;
  int speed = 0;
  Tank fuelTank;
  void Reset() { speed = 0; }
  static void Describe(TypeBuilder<Dashboard>& t) {
    // The group is set before the fields and the embedded tank, so both speed and the tank's level
    // fall under "Dash".
    t.Group("Dash");
    SC_FIELD(t, speed);
    SC_STATIC(t, shown);
    SC_OP(t, Reset);
    SC_EMBED(t, fuelTank);
  }
};
int Dashboard::shown = 3;

class Truck : public Component {
  SC_COMPONENT(Truck, Component)
 public:
  int wheels = 4;
  Dashboard dash;
  int doors = 2;
  static void Describe(TypeBuilder<Truck>& t) {
    SC_FIELD(t, wheels);
    SC_EMBED(t, dash);
    // Registered after the dashboard to show that its group does not spill over onto later fields.
    SC_FIELD(t, doors);
  }
};

TEST(Registry, EmbeddedPartsKeepTheirKeysFlatAndReachTheirOwnMembers) {
  Registry reg;
  reg.Add<Truck>();
  World w(&reg);
  auto* truck = w.CreateObject("truck").AddComponent<Truck>();
  const TypeInfo& t = Truck::StaticType();

  std::vector<std::string> names;
  std::vector<std::string> groups;
  for (const FieldInfo& f : t.Fields()) {
    names.push_back(f.name);
    groups.push_back(f.group);
  }
  // Parts are expanded in place, at the point where they are embedded, and keep their bare names:
  // "level", not "dash.fuelTank.level".
  EXPECT_EQ(names, (std::vector<std::string>{"wheels", "speed", "level", "doors"}));
  EXPECT_EQ(groups, (std::vector<std::string>{"", "Dash", "Dash", ""}))
      << "a group ends with the Describe that names it; a nested part stays in it";

  // The setter takes the whole truck, not the part; the field itself finds the way into the nested
  // object.
  ASSERT_TRUE(t.FindField("speed")->set(*truck, Value(80)));
  ASSERT_TRUE(t.FindField("level")->set(*truck, Value(0.5f)));
  EXPECT_EQ(truck->dash.speed, 80);
  EXPECT_EQ(truck->dash.fuelTank.level, 0.5f);
  const Value speed = t.FindField("speed")->get(*truck);
  ASSERT_NE(speed.As<int>(), nullptr);
  EXPECT_EQ(*speed.As<int>(), 80);
  EXPECT_FALSE(t.FindField("speed")->set(*truck, Value("fast")));

  // Fill belongs to the tank inside the dashboard, two levels down, yet is called on the truck.
  EXPECT_TRUE(truck->CallOperation("Fill", Value(1.0f)));
  EXPECT_EQ(truck->dash.fuelTank.level, 1.0f);
  EXPECT_TRUE(truck->CallOperation("Reset"));
  EXPECT_EQ(truck->dash.speed, 0);

  ASSERT_NE(t.FindStatic("shown"), nullptr);
  reg.ResetStatics();
  EXPECT_EQ(Dashboard::shown, 0) << "a part's statics are its component's";

  // A copy carries the parts' fields like its own.
  truck->dash.speed = 30;
  SceneObject& copy = w.Instantiate(truck->Object());
  EXPECT_EQ(copy.GetComponent<Truck>()->dash.speed, 30);
  // Still 1 from Fill, because the dashboard's Reset clears only speed.
  EXPECT_EQ(copy.GetComponent<Truck>()->dash.fuelTank.level, 1.0f);
}

TEST(Events, SubscribeUnsubscribeDuringInvoke) {
  Event<int> e;
  std::vector<int> got;
  int second = 0;
  e.Subscribe([&](int v) {
    got.push_back(v);
    // `second` is captured by reference because its id is assigned only after this handler is
    // subscribed. The removal takes effect within the same Invoke: otherwise `got` would also hold
    // 10. On the second Invoke the id is already gone, and removing it again leaves this handler
    // in place.
    e.Unsubscribe(second);
  });
  second = e.Subscribe([&](int v) { got.push_back(v * 10); });
  e.Invoke(1);
  e.Invoke(2);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
  EXPECT_EQ(e.Count(), 1);
}

}  // namespace
}  // namespace sc::test
