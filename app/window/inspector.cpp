/*
 * Draws a debugging window over the running game, in which objects, components and preferences can
 * be looked at and the first two changed. The tree in the Scene tab sets selected_, and
 * DrawSelected shows that object's header, fields and operations from its type information, so a
 * component type needs no drawing code of its own. Edits take effect at once and are then reported
 * through sink_, as a move, set or call command where one is written, otherwise as a line starting
 * with "#". Draw must run inside an ImGui frame.
 */
#include "app/window/inspector.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/headless/probe.h"
#include "app/window/field_editor.h"
#include "app/window/recorder.h"
#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_info.h"

namespace sc::app {
namespace {

constexpr size_t kLogLines = 200;
const ImVec4 kGrey(0.55f, 0.55f, 0.55f, 1);
const ImVec4 kPersistent(0.95f, 0.8f, 0.35f, 1);

}  // namespace

// Keeps the newest 200 lines: the 201st pushes out the oldest.
void Inspector::RememberLog(const std::string& line) {
  log_.push_back(line);
  if (log_.size() > kLogLines) log_.pop_front();
}

void Inspector::Draw(float width, float height) {
  // Takes 45% of the width up to 520: a width of 1000 gives 450, while 1280 would give 576 and is
  // held at 520.
  float w = std::min(520.0f, width * 0.45f);
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(w, height - 16), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.93f);
  ImGui::Begin("Inspector (F1)", nullptr,
               ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
  // This asks about the current window, so it must stay between Begin and End. The flag counts the
  // tree, the selection and the log, which are child windows, as part of the inspector.
  pointerOver_ = ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows);
  if (ImGui::BeginTabBar("tabs")) {
    if (ImGui::BeginTabItem("Scene")) {
      ImGui::Text("Scene %s, frame %lld", rt_.Scenes().ActiveSceneName().c_str(),
                  static_cast<long long>(rt_.GetWorld().Time().FrameCount()));
      ImGui::Checkbox("Debug drawing (triggers, axes, grid, frame time)", &debugDrawing_);
      ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.4f), true);
      for (SceneObject* r : rt_.GetWorld().Roots()) {
        if (r->IsInScene()) DrawTree(*r);
      }
      // EndChild is due whatever BeginChild returned, unlike EndTabItem and EndTabBar, which are
      // called only after a Begin that returned true.
      ImGui::EndChild();
      ImGui::BeginChild("selected", ImVec2(0, 0), true);
      DrawSelected();
      ImGui::EndChild();
      ImGui::EndTabItem();
    }
    if (ImGui::BeginTabItem("Preferences")) {
      DrawPrefs();
      ImGui::EndTabItem();
    }
    if (ImGui::BeginTabItem("Log")) {
      DrawLog();
      ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
  }
  ImGui::End();
}

void Inspector::DrawTree(SceneObject& o) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (o.Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_ == &o) flags |= ImGuiTreeNodeFlags_Selected;
  bool hidden = !o.ActiveInHierarchy();
  if (hidden) ImGui::PushStyleColor(ImGuiCol_Text, kGrey);
  // The object's address is the node's ID, so siblings with the same name open and close
  // separately.
  bool open = ImGui::TreeNodeEx(&o, flags, "%s", o.Name().c_str());
  // The colour is popped before the children are drawn, so each child picks its own.
  if (hidden) ImGui::PopStyleColor();
  // A click on the arrow only opens or closes the node; a click elsewhere on the row selects it.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &o;
  if (o.IsPersistent() && !o.Parent()) {
    ImGui::SameLine();
    ImGui::TextColored(kPersistent, "[persistent]");
  }
  // An open node has pushed an ID that TreePop must remove; a closed one has not. ImGui treats a
  // leaf as open, so it passes through the empty loop to TreePop as well.
  if (!open) return;
  for (SceneObject* c : o.Children()) DrawTree(*c);
  ImGui::TreePop();
}

void Inspector::DrawSelected() {
  SceneObject* o = selected_.Get();
  if (!o) {
    ImGui::TextDisabled("Select an object in the tree.");
    return;
  }
  DrawObjectHeader(*o);
  for (int i = 0; i < o->ComponentCount(); ++i) DrawComponent(*o->ComponentAt(i), i);
}

void Inspector::DrawObjectHeader(SceneObject& o) {
  ImGui::Text("%s", o.Path().c_str());
  ImGui::TextDisabled("tag %s, layer %d%s", o.Tag().c_str(), o.Layer(),
                      o.IsPersistent() ? ", persistent" : "");
  bool active = o.ActiveSelf();
  if (ImGui::Checkbox("active", &active)) {
    o.SetActive(active);
    sink_.RecordLine("# " + o.Path() + (active ? " shown" : " hidden") + " in the inspector");
  }
  Vec3 p = o.Position();
  // DragFloat3 writes three floats starting at &p.x, so Vec3 must keep x, y and z adjacent and in
  // that order. It returns true on each frame in which the value changes, so one drag can record
  // many lines.
  if (ImGui::DragFloat3("position", &p.x, 0.05f)) {
    o.SetPosition(p);
    sink_.RecordLine("move " + Recorder::Token(o.Path()) + " (" + Recorder::FormatFloat(p.x) + "," +
                     Recorder::FormatFloat(p.y) + "," + Recorder::FormatFloat(p.z) + ")");
  }
  Vec3 e = o.LocalEulerAngles();
  if (ImGui::DragFloat3("rotation", &e.x, 0.5f)) {
    o.SetLocalEulerAngles(e);
    sink_.RecordLine("# rotation of " + o.Path() + " changed in the inspector");
  }
  Vec3 s = o.LocalScale();
  if (ImGui::DragFloat3("scale", &s.x, 0.01f)) {
    o.SetLocalScale(s);
    sink_.RecordLine("# scale of " + o.Path() + " changed in the inspector");
  }
}

void Inspector::DrawComponent(Component& c, int index) {
  // The index keeps the widgets of two components of the same type apart, as their labels are
  // identical.
  ImGui::PushID(index);
  bool enabled = c.IsEnabled();
  if (ImGui::Checkbox("##enabled", &enabled)) {
    c.SetEnabled(enabled);
    sink_.RecordLine("# " + c.TypeName() + " on " + c.Object().Path() +
                     (enabled ? " enabled" : " disabled") + " in the inspector");
  }
  ImGui::SameLine();
  if (ImGui::CollapsingHeader(c.TypeName().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
    DrawFields(c);
    DrawOps(c);
  }
  ImGui::PopID();
}

// Each field is read into a Value, offered for editing and written back only if it changed. When
// the setter refuses the value, nothing is recorded. A value that ScriptToken cannot express is
// noted with a "#" line instead of a set command.
void Inspector::DrawFields(Component& c) {
  fields_.clear();
  c.GetTypeInfo().CollectFields(fields_);
  for (const FieldInfo* f : fields_) {
    Value v = f->get(c);
    if (!EditValue(f->name.c_str(), f->type, v)) continue;
    if (!f->set(c, v)) continue;
    std::string token;
    std::string target = c.Object().Path() + ":" + c.TypeName() + "." + f->name;
    if (ScriptToken(f->type, v, token)) {
      sink_.RecordLine("set " + Recorder::Token(target) + " " + token);
    } else {
      sink_.RecordLine("# " + target + " changed in the inspector");
    }
  }
}

void Inspector::DrawOps(Component& c) {
  // Walks from the component's own type up through its bases, so inherited operations get buttons
  // too.
  for (const TypeInfo* type = &c.GetTypeInfo(); type; type = type->Base()) {
    for (const OpInfo& op : type->Ops()) {
      ImGui::PushID(&op);
      std::string* arg = nullptr;
      if (op.hasArg) {
        // The typed text is kept per operation, not per component, so two components sharing an
        // operation also share its argument text.
        arg = &argText_[&op];
        ImGui::SetNextItemWidth(140);
        ImGui::InputTextWithHint("##arg", FieldKindName(op.argType.kind), arg);
        ImGui::SameLine();
      }
      if (ImGui::Button(op.name.c_str())) CallOp(c, op, arg);
      ImGui::PopID();
    }
  }
}

// `arg` is null for an operation without an argument; parsing is then skipped and the default
// Value is passed. A parse error or a refused call ends up in the Log tab, and only a successful
// call is recorded.
void Inspector::CallOp(Component& c, const OpInfo& op, const std::string* arg) {
  // For a string operation, typing hello passes on its quoted form, while text that already starts
  // with a quote is left as typed.
  std::string token = arg ? *arg : std::string();
  // A string argument may be typed without quotes; the script form needs them.
  if (arg && op.argType.kind == FieldKind::String && (token.empty() || token.front() != '"')) {
    token = Recorder::Quoted(token);
  }
  Value value;
  std::string error;
  if (arg && !Probe(rt_).ParseFor(token, op.argType, value, error)) {
    RememberLog("inspector: " + error);
    return;
  }
  if (!op.call(c, value)) {
    RememberLog("inspector: the argument does not fit " + op.name);
    return;
  }
  // Path Player, type Health and operation Heal give the target Player:Health.Heal, followed by
  // the argument if there is one.
  std::string line =
      "call " + Recorder::Token(c.Object().Path() + ":" + c.TypeName() + "." + op.name);
  sink_.RecordLine(arg ? line + " " + token : line);
}

void Inspector::DrawPrefs() {
  std::vector<PrefEntry> entries = rt_.Prefs().Entries();
  ImGui::Text("%zu keys%s", entries.size(), rt_.Prefs().IsDirty() ? " (not saved yet)" : "");
  if (!ImGui::BeginTable(
          "prefs", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollY)) {
    // Nothing was begun in this case, so EndTable must not be called.
    return;
  }
  ImGui::TableSetupColumn("Key");
  ImGui::TableSetupColumn("Type", ImGuiTableColumnFlags_WidthFixed, 50);
  ImGui::TableSetupColumn("Value");
  ImGui::TableHeadersRow();
  for (const PrefEntry& e : entries) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(e.key.c_str());
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(PrefTypeName(e.type));
    ImGui::TableNextColumn();
    // The entry's type decides which of its value members is read.
    if (e.type == PrefType::Int) ImGui::Text("%d", e.i);
    if (e.type == PrefType::Float) ImGui::TextUnformatted(FormatFloat(e.f).c_str());
    if (e.type == PrefType::String) ImGui::TextUnformatted(e.s.c_str());
  }
  ImGui::EndTable();
}

void Inspector::DrawLog() {
  ImGui::BeginChild("log", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
  for (const std::string& line : log_) ImGui::TextUnformatted(line.c_str());
  // Follows new lines only while the view is already at the bottom, so scrolling up to read older
  // ones is not undone.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
}

}  // namespace sc::app
