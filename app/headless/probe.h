// What play scripts can look at and poke: objects by path, components by type, fields,
// statics, texts, fills, preferences. Shared by the runner's print, expect, call and set.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/headless/script.h"
#include "engine/core/value.h"
#include "engine/scene/runtime.h"

namespace sc::app {

class Probe {
 public:
  explicit Probe(Runtime& runtime) : rt_(runtime) {}

  // Object by slash path from the roots of the loaded scenes, hidden ones included.
  SceneObject* FindObject(const std::string& path) const;
  // "TYPE" -> first component of the type (active ones first), "PATH:TYPE" -> on that object.
  Component* FindComponent(const std::string& selector, std::string& error) const;
  // Splits "A.B" or "PATH:A.B" into the component selector and the member name.
  static bool SplitMember(const std::string& text, std::string& component, std::string& member);

  // Reads a value token (int, float, true/false, "string", (x,y,z), or a bare word) as the
  // given field type.
  bool ParseFor(const std::string& token, const FieldType& type, Value& out,
                std::string& error) const;
  static Value ParseLoose(const std::string& token);

  // Evaluates a print form (the tokens after "print"); false with an error for bad forms.
  // Quoted arguments are unquoted first, for every form (added ones too).
  bool Evaluate(const std::vector<std::string>& form, std::string& text, std::string& error) const;
  void RememberLog(const std::string& line);
  // Adds a print form (the first token of the form picks it).
  using Form = std::function<bool(const std::vector<std::string>& form, std::string& text,
                                  std::string& error)>;
  void AddForm(const std::string& name, Form form) { forms_[name] = std::move(form); }

 private:
  bool EvalField(const std::string& selector, std::string& text, std::string& error) const;
  bool EvalStatic(const std::string& selector, std::string& text, std::string& error) const;
  bool EvalPref(const std::string& key, std::string& text) const;
  bool EvalText(const std::string& selector, const char* type, const char* field, std::string& text,
                std::string& error) const;
  bool EvalLog(const std::string& count, std::string& text, std::string& error) const;

  Runtime& rt_;
  std::vector<std::string> log_;
  std::map<std::string, Form> forms_;
};

}  // namespace sc::app
