/*
 * Checks stored event bindings, which name a target object, a component type, an operation and an
 * optional argument, and look the operation up when a control fires. One test converts bindings to
 * and from list values, one fires them through a button, and one copies a template tree. The
 * counter component supplies an operation whose calls can be totalled.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_types.h"

namespace sc {
namespace {

class Counter : public Component {
  SC_COMPONENT(Counter, Component)
 public:
  int count = 0;
  void Add(int n) { count += n; }
  // Registering Add here is what lets a binding reach it by name.
  static void Describe(TypeBuilder<Counter>& t) { SC_OP(t, Add); }
};

TEST(UiEventBinding, ValueFormRoundTripsAndRejectsMalformedLists) {
  World w;
  SceneObject& target = w.CreateObject("target");
  Counter* counter = target.AddComponent<Counter>();
  UiEventBinding b;
  ASSERT_TRUE(b.FromValue(Value(ValueList{Value(Ref<SceneObject>(&target)), "Counter", "Add", 2})));
  EXPECT_EQ(b.ToValue().ToText(), "[target, Counter, Add, 2]");

  // A component reference stands for its object.
  ASSERT_TRUE(b.FromValue(Value(ValueList{Value(Ref<Component>(counter)), "", "Add"})));
  EXPECT_EQ(b.target.Get(), &target);
  // The three-item list also clears the argument 2 left by the first conversion.
  EXPECT_TRUE(b.argument.IsNone());

  const Value bad[] = {
      Value(ValueList{Value(Ref<SceneObject>(&target)), "Counter"}),      // too short
      Value(ValueList{Value(Ref<SceneObject>(&target)), "Counter", ""}),  // no operation
      Value(ValueList{Value("target"), "Counter", "Add"}),                // not a reference
      Value(ValueList{Value(Ref<SceneObject>(&target)), 3, "Add"}),       // type not a name
      Value(ValueList{Value(), "Counter", "Add", Value(Vec3{1, 2, 3})}),  // argument kind
      Value("target.Add"),
  };
  for (const Value& v : bad) EXPECT_FALSE(b.FromValue(v)) << v.ToText();
  EXPECT_EQ(b.operation, "Add") << "a refused value leaves the binding as it was";
}

TEST(UiEventBinding, ResolvesOnceWarnsOnceAndSupportsObjectSetActive) {
  World w;
  SceneObject& target = w.CreateObject("target");
  Counter* counter = target.AddComponent<Counter>();
  SceneObject& panel = w.CreateObject("panel");
  // Starts hidden so the third binding has a visible effect, which also shows that the failed
  // second one does not stop the rest.
  panel.SetActive(false);
  Button* button = w.CreateObject("button").AddComponent<Button>();
  button->onClick = {
      UiEventBinding(&target, "Counter", "Add", Value(5)),
      UiEventBinding(&target, "Counter", "Missing"),
      UiEventBinding(&panel, "GameObject", "SetActive", Value(true)),
  };
  LogCapture log;
  button->Click();
  button->Click();
  // Two clicks add 5 each, while the missing operation is reported on the first failure alone.
  EXPECT_EQ(counter->count, 10);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(log.Count("UI event binding target Counter.Missing: no such component and operation "
                      "on the target"),
            1);
}

TEST(UiEventBinding, CopiesOfATreeBindToTheirOwnTargets) {
  Registry registry;
  RegisterUiTypes(registry);
  World w(&registry);
  SceneObject& tpl = w.CreateTemplate("popup");
  SceneObject& inner = w.CreateTemplate("inner");
  inner.SetParent(&tpl, false);
  Counter* tplCounter = inner.AddComponent<Counter>();
  Button* tplButton = tpl.AddComponent<Button>();
  // This reference points inside the template, so the copy has to redirect it to its own inner
  // object; otherwise the click would count on tplCounter.
  tplButton->onClick = {UiEventBinding(&inner, "Counter", "Add", Value(1))};

  SceneObject& copy = w.Instantiate(tpl);
  copy.GetComponent<Button>()->Click();
  Counter* copied = copy.FindChild("inner")->GetComponent<Counter>();
  EXPECT_EQ(copied->count, 1);
  EXPECT_EQ(tplCounter->count, 0);
}

}  // namespace
}  // namespace sc
