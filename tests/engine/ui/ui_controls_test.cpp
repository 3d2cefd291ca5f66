/*
 * Checks the value rules of the interface controls and the order in which they report changes. A
 * click or a set value first passes the control's own limits, then runs the bindings stored with
 * the scene, then the listeners added from code. The fixture keeps one probe in its world;
 * bindings reach it by operation name and listeners can append to the same list, so a single
 * comparison shows both order and arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace sc {
namespace {

// Records what bound operations received, in call order.
class Probe : public Component {
  SC_COMPONENT(Probe, Component)
 public:
  std::vector<std::string> calls;
  void Tap() { calls.push_back("Tap"); }
  // Value's text form drops trailing zeros, so 3.0f is recorded as "Take 3".
  void Take(float v) { calls.push_back("Take " + Value(v).ToText()); }
  void Flag(bool v) { calls.push_back(std::string("Flag ") + (v ? "true" : "false")); }
  void Name(const std::string& s) { calls.push_back("Name " + s); }
  static void Describe(TypeBuilder<Probe>& t) {
    SC_OP(t, Tap);
    SC_OP(t, Take);
    SC_OP(t, Flag);
    SC_OP(t, Name);
  }
};

class UiControls : public ::testing::Test {
 protected:
  template <class T>
  T& Add(const char* name, SceneObject* parent = nullptr) {
    return *world.CreateObject(name, parent).AddComponent<T>();
  }
  // Without arg the binding passes on the value the control sends; a given arg replaces it.
  UiEventBinding Bind(const char* op, Value arg = {}) {
    return UiEventBinding(&probe->Object(), "Probe", op, std::move(arg));
  }
  void SetUp() override { probe = &Add<Probe>("probe"); }

  World world;
  Probe* probe = nullptr;
};

TEST_F(UiControls, UnitFieldsClampOnEveryWritePath) {
  Image& image = Add<Image>("bar");
  CanvasGroup& group = Add<CanvasGroup>("panel");
  const FieldInfo* fill = Image::StaticType().FindField("fillAmount");
  const FieldInfo* alpha = CanvasGroup::StaticType().FindField("alpha");
  ASSERT_TRUE(fill && alpha);
  struct Row {
    float written;
    float readBack;
  };
  // NaN fails ordinary range comparisons, so it needs an outcome of its own, which is 0.
  const Row rows[] = {{1.7f, 1}, {-1, 0}, {0.25f, 0.25f}, {std::nanf(""), 0}, {1, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.written);
    image.fillAmount = row.written;
    EXPECT_EQ(static_cast<float>(image.fillAmount), row.readBack);
    // Moves the fill off the expected result, so the reflected write below has to do the work
    // itself.
    image.fillAmount = 0.5f;
    ASSERT_TRUE(fill->set(image, Value(row.written)));
    EXPECT_EQ(fill->get(image).ToText(), Value(row.readBack).ToText());
    ASSERT_TRUE(alpha->set(group, Value(row.written)));
    EXPECT_EQ(static_cast<float>(group.alpha), row.readBack);
  }
}

TEST_F(UiControls, SliderClampsToItsRange) {
  Slider& s = Add<Slider>("slider");
  struct Row {
    float min, max;
    bool whole;
    float set, expected;
  };
  // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The last row leaves the
  // range at 10 to 20, which the checks after the loop rely on.
  const Row rows[] = {{0, 1, false, 1.7f, 1},  {0, 1, false, -3, 0},    {0, 100, true, 2.5f, 2},
                      {0, 100, true, 3.5f, 4}, {10, 20, false, 15, 15}, {10, 20, false, 0, 10}};
  for (const Row& row : rows) {
    s.minValue = row.min;
    s.maxValue = row.max;
    s.wholeNumbers = row.whole;
    s.SetValue(row.set);
    EXPECT_EQ(s.GetValue(), row.expected) << row.set;
  }
  // The field path clamps too, and reads back what GetValue reads.
  const FieldInfo* value = Slider::StaticType().FindField("value");
  ASSERT_TRUE(value->set(s, Value(99.0f)));
  EXPECT_EQ(value->get(s).ToText(), "20");
  s.maxValue = 12;  // a narrower range takes effect at once
  EXPECT_EQ(s.GetValue(), 12);
}

TEST_F(UiControls, SliderNotifiesOnlyOnChangeSceneBoundFirstAndKeepsThemOnRemoveAll) {
  Slider& s = Add<Slider>("slider");
  s.maxValue = 10;
  // The first binding forwards the slider's value; the second sends its fixed 7 whatever the
  // slider holds.
  s.onValueChanged = {Bind("Take"), Bind("Take", Value(7.0f))};
  std::vector<float> heard;
  int token = s.AddListener([&](float v) {
    heard.push_back(v);
    probe->calls.push_back("listener");
  });

  s.SetValue(3);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Take 3", "Take 7", "listener"}));
  s.SetValue(3);
  s.SetValue(3.0f);
  // This and the field write below move the value to 5 and then 6 without telling the listener, so
  // 40 is compared with 6.
  s.SetValueWithoutNotify(5);
  ASSERT_TRUE(Slider::StaticType().FindField("value")->set(s, Value(6.0f)));
  s.SetValue(40);  // clamps to 10: a change
  s.SetValue(12);  // clamps to 10 again: no change
  EXPECT_EQ(heard, (std::vector<float>{3, 10}));

  s.RemoveListener(token);
  // Negated so that a call from this listener could not pass for one from the first.
  s.AddListener([&](float v) { heard.push_back(-v); });
  s.RemoveAllListeners();
  probe->calls.clear();
  s.SetValue(1);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Take 1", "Take 7"})) << "scene-bound stay";
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(s.ListenerCount(), 0);
}

TEST_F(UiControls, ButtonClickHonoursInteractableEnabledActiveAndGroups) {
  struct Row {
    const char* name;
    bool interactable, enabled, active, groupInteractable, groupEnabled, expected;
  };
  // A click counts when the button is interactable, enabled and active in its hierarchy, and no
  // enabled group above it refuses. A disabled group is ignored even with interactable false.
  const Row rows[] = {
      {"plain", true, true, true, true, true, true},
      {"not interactable", false, true, true, true, true, false},
      {"disabled", true, false, true, true, true, false},
      {"hidden parent", true, true, false, true, true, false},
      {"group says no", true, true, true, false, true, false},
      {"disabled group has no say", true, true, true, false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh world per row keeps one row's hidden panel or disabled group from reaching the next.
    World w;
    SceneObject& panel = w.CreateObject("panel");
    CanvasGroup* group = panel.AddComponent<CanvasGroup>();
    group->interactable = row.groupInteractable;
    group->SetEnabled(row.groupEnabled);
    Button* b = w.CreateObject("button", &panel).AddComponent<Button>();
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    b->interactable = row.interactable;
    b->SetEnabled(row.enabled);
    panel.SetActive(row.active);
    EXPECT_EQ(b->Click(), row.expected);
    EXPECT_EQ(clicks, row.expected ? 1 : 0);
  }
}

TEST_F(UiControls, ButtonRunsBindingsThenListenersInOrder) {
  Button& b = Add<Button>("button");
  b.onClick = {Bind("Tap"), Bind("Name", Value("shop"))};
  b.AddListener([&] { probe->calls.push_back("first"); });
  int second = b.AddListener([&] { probe->calls.push_back("second"); });
  b.AddListener([&] { probe->calls.push_back("third"); });
  b.RemoveListener(second);
  // Goes through the registered operation, the path a binding would take, instead of calling Click
  // directly.
  ASSERT_TRUE(b.CallOperation("Click"));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Tap", "Name shop", "first", "third"}));
  b.RemoveAllListeners();
  probe->calls.clear();
  b.Click();
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Tap", "Name shop"}));
}

TEST_F(UiControls, ToggleAndInputFieldPassTheirValueToBindings) {
  Toggle& toggle = Add<Toggle>("toggle");
  toggle.onValueChanged = {Bind("Flag")};
  toggle.SetIsOn(true);  // already on: nothing
  // The toggle starts on, so this click turns it off and sends the one "Flag false" expected
  // below.
  EXPECT_TRUE(toggle.Click());
  toggle.SetIsOnWithoutNotify(true);
  toggle.interactable = false;
  EXPECT_FALSE(toggle.Click());

  InputField& field = Add<InputField>("name");
  field.characterLimit = 4;
  field.onEndEdit = {Bind("Name")};
  std::string heard;
  field.AddEndEditListener([&](const std::string& s) { heard = s; });
  // The text is cut to four characters before it is stored and announced, so field, listener and
  // binding agree on Robo.
  EXPECT_TRUE(field.SubmitText("Robotron"));
  EXPECT_EQ(field.text, "Robo");
  EXPECT_EQ(heard, "Robo");
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Flag false", "Name Robo"}));
}

}  // namespace
}  // namespace sc
