/*
 * Gives a text's plain form and its styled runs, which are cached.
 */
#include "engine/ui/text.h"

namespace sc {

std::string Text::PlainText() const { return richText ? StripRichText(text) : text; }

const std::vector<TextRun>& Text::Runs() const {
  // These inputs are public fields that change without notice, so each call compares them with the
  // ones last parsed.
  if (parsed_ && parsedText_ == text && parsedColor_ == color && parsedRich_ == richText) {
    return runs_;
  }
  if (richText) {
    ParseRichText(text, color, runs_);
  } else {
    runs_.clear();
    if (!text.empty()) runs_.push_back({text, color});
  }
  parsedText_ = text;
  parsedColor_ = color;
  parsedRich_ = richText;
  parsed_ = true;
  return runs_;
}

}  // namespace sc
