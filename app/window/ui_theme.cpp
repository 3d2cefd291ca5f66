#include "app/window/ui_theme.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/ui/rich_text.h"

namespace sc::app {
namespace {

using Json = nlohmann::json;

bool ReadNumber(const Json& j, const char* key, float lo, float hi, float& out,
                std::string& error) {
  if (!j.contains(key)) return true;
  const Json& v = j[key];
  if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi) {
    error = std::string("\"") + key + "\" must be a number from " + std::to_string(lo) + " to " +
            std::to_string(hi);
    return false;
  }
  out = v.get<float>();
  return true;
}

bool ReadColor(const Json& j, const char* key, Color& out, std::string& error) {
  if (!j.contains(key)) return true;
  const Json& v = j[key];
  if (!v.is_string() || !ParseRichTextColor(v.get<std::string>(), out)) {
    error = std::string("\"") + key + "\" must be a colour such as \"#2F6FB0\"";
    return false;
  }
  return true;
}

}  // namespace

bool LoadUiTheme(const std::string& path, UiTheme& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  std::ifstream in(path);
  Json j = Json::parse(in, nullptr, false, true);
  if (j.is_discarded() || !j.is_object()) {
    error = path + ": not a JSON object";
    return false;
  }
  UiTheme t = out;
  bool ok = ReadNumber(j, "cornerRadius", 0, 64, t.cornerRadius, error) &&
            ReadNumber(j, "rimAlpha", 0, 1, t.rimAlpha, error) &&
            ReadNumber(j, "minTextPoints", 6, 48, t.minTextPoints, error) &&
            ReadColor(j, "buttonFace", t.buttonFace, error) &&
            ReadColor(j, "hoverTint", t.hoverTint, error) &&
            ReadColor(j, "pressedTint", t.pressedTint, error) &&
            ReadColor(j, "disabledTint", t.disabledTint, error) &&
            ReadColor(j, "titleBar", t.titleBar, error);
  if (!ok) {
    error = path + ": " + error;
    return false;
  }
  out = t;
  return true;
}

}  // namespace sc::app
