/*
 * Turns marked-up text into plain text or styled runs in one left-to-right pass. A scanner keeps
 * stacks of the open colours and sizes and counts of the open bold and italic tags. Each accepted
 * tag changes that state, and the text between tags goes to a callback with its style. Stripping
 * and run building are two callbacks over the same scan, so they agree on what counts as markup.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <cstdlib>

namespace sc {
namespace {

struct NamedColor {
  const char* name;
  uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower takes no negative values other than EOF, so bytes above 127 must be cast first.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Six digits leave alpha at its initial 1: FF8000 gives 1, 128/255, 0, 1. `out` is written only
// after all digits parse, so a failure leaves it as it was.
bool ParseHex(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]);
    int lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

struct Style {
  Color color;
  bool bold = false;
  bool italic = false;
  int size = 0;
  bool operator==(const Style&) const = default;
};

// Walks the markup, handing each stretch of plain text to `emit` with its style.
class Scanner {
 public:
  explicit Scanner(Color base) { colors_.push_back(base); }

  template <class F>
  void Run(std::string_view raw, F&& emit) {
    size_t plainStart = 0;
    size_t i = 0;
    while (i < raw.size()) {
      size_t close = raw[i] == '<' ? raw.find('>', i + 1) : std::string_view::npos;
      if (close == std::string_view::npos) {
        ++i;
        continue;
      }
      // Taken before Apply changes the state, because the pending text stands in front of the tag.
      Style before = Current();
      // A rejected tag skips only its '<', so a tag starting inside it is still found: "<<b>"
      // yields a plain "<" and then opens bold.
      if (!Apply(raw.substr(i + 1, close - i - 1))) {
        ++i;
        continue;
      }
      if (i > plainStart) emit(raw.substr(plainStart, i - plainStart), before);
      i = plainStart = close + 1;
    }
    if (plainStart < raw.size()) emit(raw.substr(plainStart), Current());
  }

 private:
  Style Current() const {
    return {colors_.back(), bold_ > 0, italic_ > 0, sizes_.empty() ? 0 : sizes_.back()};
  }

  // Returns true when the tag was taken as markup. Each kind closes its own innermost opening, so
  // overlapping tags such as "<b><i></b></i>" work.
  bool Apply(std::string_view tag) {
    if (EqualsNoCase(tag, "b")) return ++bold_, true;
    if (EqualsNoCase(tag, "i")) return ++italic_, true;
    if (EqualsNoCase(tag, "/b")) return bold_ > 0 && (--bold_, true);
    if (EqualsNoCase(tag, "/i")) return italic_ > 0 && (--italic_, true);
    if (EqualsNoCase(tag, "/color")) return colors_.size() > 1 && (colors_.pop_back(), true);
    if (EqualsNoCase(tag, "/size")) return !sizes_.empty() && (sizes_.pop_back(), true);
    if (StartsWithNoCase(tag, "color=")) {
      Color c;
      if (!ParseRichTextColor(tag.substr(6), c)) return false;
      colors_.push_back(c);
      return true;
    }
    if (StartsWithNoCase(tag, "size=")) {
      // Copied because strtol needs a terminated string and a view has none. The check on `end`
      // rejects trailing characters, as in "12px".
      std::string digits(tag.substr(5));
      char* end = nullptr;
      long n = std::strtol(digits.c_str(), &end, 10);
      if (digits.empty() || *end != '\0' || n <= 0) return false;
      sizes_.push_back(static_cast<int>(n));
      return true;
    }
    return false;
  }

  // The base colour stays at the bottom, since "/color" pops only above one entry; Current can
  // therefore read back() at any time.
  std::vector<Color> colors_;
  std::vector<int> sizes_;
  // Depths, not flags: in "<b><b>x</b>y</b>" the y is still bold.
  int bold_ = 0;
  int italic_ = 0;
};

}  // namespace

bool ParseRichTextColor(std::string_view value, Color& out) {
  // The length test keeps a lone quote from matching itself as both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1), out);
  for (const NamedColor& n : kNamedColors) {
    if (!EqualsNoCase(value, n.name)) continue;
    out = {static_cast<float>((n.rgb >> 16) & 0xFF) / 255.0f,
           static_cast<float>((n.rgb >> 8) & 0xFF) / 255.0f,
           static_cast<float>(n.rgb & 0xFF) / 255.0f, 1};
    return true;
  }
  return false;
}

std::string StripRichText(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  Scanner(Color::White()).Run(raw, [&](std::string_view text, const Style&) { out += text; });
  return out;
}

void ParseRichText(std::string_view raw, Color baseColor, std::vector<TextRun>& out) {
  out.clear();
  Style last;
  Scanner(baseColor).Run(raw, [&](std::string_view text, const Style& style) {
    // Tags that cancel out leave equal neighbours: "a<b></b>b" becomes the single run "ab". `last`
    // means nothing until the first run exists.
    if (!out.empty() && style == last) {
      out.back().text += text;
      return;
    }
    out.push_back({std::string(text), style.color, style.bold, style.italic, style.size});
    last = style;
  });
}

}  // namespace sc
