/*
 * Reads a JSON theme over the values a UiTheme already holds. LoadUiTheme parses the file and
 * passes a copy of the theme through a chain of readers; the first one to fail ends the chain and
 * its message is reported, and the copy replaces the caller's theme only when all succeed.
 * LoadGameTheme starts from the defaults and turns a refusal into a warning.
 */
#include "app/window/ui_theme.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/ui/rich_text.h"

namespace sc::app {
namespace {

using Json = nlohmann::json;

// An absent key counts as success and leaves out untouched, which is how earlier values survive.
// Both bounds are allowed: for a range of 0 to 1, the value 1 passes and 1.5 is refused.
bool ReadNumber(const Json& j, const char* key, float lo, float hi, float& out,
                std::string& error) {
  if (!j.contains(key)) return true;
  const Json& v = j[key];
  // The type test has to come first, because get throws on a value that is not a number.
  if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi) {
    char range[64];
    std::snprintf(range, sizeof range, " must be a number from %g to %g", lo, hi);
    error = std::string("\"") + key + "\"" + range;
    return false;
  }
  out = v.get<float>();
  return true;
}

// The parser writes straight into out. That is a field of LoadUiTheme's working copy, so whatever
// a refused value leaves there is dropped with the copy.
bool ReadColor(const Json& j, const char* key, Color& out, std::string& error) {
  if (!j.contains(key)) return true;
  const Json& v = j[key];
  if (!v.is_string() || !ParseRichTextColor(v.get<std::string>(), out)) {
    error = std::string("\"") + key + "\" must be a colour such as \"#2F6FB0\"";
    return false;
  }
  return true;
}

// Checks only that the path is a string with something in it, not that the font file exists.
bool ReadPath(const Json& j, const char* key, std::string& out, std::string& error) {
  if (!j.contains(key)) return true;
  const Json& v = j[key];
  if (!v.is_string() || v.get<std::string>().empty()) {
    error = std::string("\"") + key + "\" must be the path of a font file";
    return false;
  }
  out = v.get<std::string>();
  return true;
}

// Every key the theme knows: a mistyped one is refused rather than silently ignored.
const char* const kKeys[] = {
    "font",         "boldFont",     "minTextPoints", "labelPoints",  "titleSize",   "textShadow",
    "shadowPoints", "textOutline",  "outlinePoints", "cornerRadius", "rimAlpha",    "padding",
    "buttonFace",   "buttonLight",  "buttonDark",    "buttonBorder", "buttonDepth", "hoverTint",
    "pressedTint",  "disabledTint", "titleBar",      "titleText",    "icons"};

// The aliases in the file replace the earlier list as a whole and are not merged with it, so an
// empty object clears it.
bool ReadIcons(const Json& j, std::vector<IconAlias>& out, std::string& error) {
  if (!j.contains("icons")) return true;
  const Json& icons = j["icons"];
  if (!icons.is_object()) {
    error = "\"icons\" must map sprite names to icons";
    return false;
  }
  std::vector<IconAlias> aliases;
  for (const auto& [sprite, value] : icons.items()) {
    // A value of another type becomes empty text, which names no icon and so ends in the error
    // below.
    std::string text = value.is_string() ? value.get<std::string>() : "";
    IconAlias a;
    a.sprite = sprite;
    size_t space = text.find(' ');
    // Without a space, find gives npos and substr takes the whole text. For "icon:trophy #8A8F98"
    // the space is at 11, so the first 11 characters name the icon and the colour starts at 12.
    a.shape = IconFor(std::string_view(text).substr(0, space));
    if (space != std::string::npos) {
      a.recolor = ParseRichTextColor(text.substr(space + 1), a.color);
      // A bad colour is turned into a missing shape so that one error covers both mistakes.
      if (!a.recolor) a.shape = IconShape::None;
    }
    if (a.shape == IconShape::None) {
      error = "icon for \"" + sprite + "\" must be \"icon:NAME\" or \"icon:NAME #RRGGBB\"";
      return false;
    }
    aliases.push_back(std::move(a));
  }
  out = std::move(aliases);
  return true;
}

// Keys must match exactly, case included. A key added to one of the readers also has to go into
// kKeys, or files that use it are refused here.
bool KnownKeys(const Json& j, std::string& error) {
  for (const auto& [key, value] : j.items()) {
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
      error = "\"" + key + "\" is not a theme key";
      return false;
    }
  }
  return true;
}

// Every reader's range is in the key's own unit, and the && chain stops at the first bad value, so
// error describes only that one.
bool ReadText(const Json& j, UiTheme& t, std::string& error) {
  return ReadPath(j, "font", t.font, error) && ReadPath(j, "boldFont", t.boldFont, error) &&
         ReadNumber(j, "minTextPoints", 6, 48, t.minTextPoints, error) &&
         ReadNumber(j, "labelPoints", 6, 64, t.labelPoints, error) &&
         ReadNumber(j, "titleSize", 8, 120, t.titleSize, error) &&
         ReadColor(j, "textShadow", t.textShadow, error) &&
         ReadNumber(j, "shadowPoints", 0, 8, t.shadowPoints, error) &&
         ReadColor(j, "textOutline", t.textOutline, error) &&
         ReadNumber(j, "outlinePoints", 0, 6, t.outlinePoints, error);
}

bool ReadFaces(const Json& j, UiTheme& t, std::string& error) {
  return ReadNumber(j, "cornerRadius", 0, 64, t.cornerRadius, error) &&
         ReadNumber(j, "rimAlpha", 0, 1, t.rimAlpha, error) &&
         ReadNumber(j, "padding", 0, 100, t.padding, error) &&
         ReadColor(j, "buttonFace", t.buttonFace, error) &&
         ReadNumber(j, "buttonLight", 0, 1, t.buttonLight, error) &&
         ReadNumber(j, "buttonDark", 0, 1, t.buttonDark, error) &&
         ReadColor(j, "buttonBorder", t.buttonBorder, error) &&
         ReadNumber(j, "buttonDepth", 0, 40, t.buttonDepth, error) &&
         ReadColor(j, "hoverTint", t.hoverTint, error) &&
         ReadColor(j, "pressedTint", t.pressedTint, error) &&
         ReadColor(j, "disabledTint", t.disabledTint, error) &&
         ReadColor(j, "titleBar", t.titleBar, error) &&
         ReadColor(j, "titleText", t.titleText, error);
}

}  // namespace

bool LoadUiTheme(const std::string& path, UiTheme& out, std::string& error) {
  std::error_code ec;
  // With an error code, exists returns false instead of throwing, so a path that cannot be
  // examined is treated like a missing file.
  if (!std::filesystem::exists(path, ec)) return true;
  std::ifstream in(path);
  // The arguments ask for no callback, no exceptions and tolerance of comments; bad syntax
  // therefore yields a discarded value, tested next.
  Json j = Json::parse(in, nullptr, false, true);
  if (j.is_discarded() || !j.is_object()) {
    error = path + ": not a JSON object";
    return false;
  }
  UiTheme t = out;
  // Key names are checked before any value, so a mistyped key is reported ahead of a bad number.
  bool ok = KnownKeys(j, error) && ReadText(j, t, error) && ReadFaces(j, t, error) &&
            ReadIcons(j, t.icons, error);
  if (!ok) {
    error = path + ": " + error;
    return false;
  }
  out = t;
  return true;
}

// The result points into icons, so it is valid only until that vector changes or the theme goes
// away.
const IconAlias* UiTheme::IconAliasFor(std::string_view sprite) const {
  for (const IconAlias& a : icons) {
    if (a.sprite.size() == sprite.size() && a.sprite == sprite) return &a;
  }
  return nullptr;
}

UiTheme LoadGameTheme(const std::string& contentRoot) {
  UiTheme theme;
  std::string error;
  std::string path = (std::filesystem::path(contentRoot) / "ui" / "theme.json").string();
  // A refused file leaves theme untouched, so it still holds the defaults when returned.
  if (!LoadUiTheme(path, theme, error)) Log::Warning(error + "; the default look is used");
  return theme;
}

}  // namespace sc::app
