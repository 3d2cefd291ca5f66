// UI texts. `text` is the raw string, rich-text markup included (see rich_text.h); Runs()
// gives the styled runs the front end draws, parsed again only after the text or the colour
// changed.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace sc {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

}  // namespace sc

SC_ENUM_NAMES(sc::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
              "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
SC_ENUM_NAMES(sc::FontStyle, "Normal", "Bold", "Italic", "BoldAndItalic");

namespace sc {

class Text : public Graphic {
  SC_COMPONENT(Text, Graphic)
 public:
  std::string text;
  // Canvas units, > 0.
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Off: markup is shown as written.
  bool richText = true;

  void SetText(std::string value) { text = std::move(value); }
  // The text as shown, without markup (with it, when richText is off).
  std::string PlainText() const;
  // Styled runs in order. The reference stays valid until the next call.
  const std::vector<TextRun>& Runs() const;

  static void Describe(TypeBuilder<Text>& t) {
    SC_FIELD(t, text);
    SC_FIELD(t, fontSize);
    SC_FIELD(t, fontStyle);
    SC_FIELD(t, alignment);
    SC_FIELD(t, richText);
    SC_OP(t, SetText);
  }

 private:
  mutable std::vector<TextRun> runs_;
  mutable std::string parsedText_;
  mutable Color parsedColor_;
  mutable bool parsedRich_ = false;
  mutable bool parsed_ = false;
};

}  // namespace sc
