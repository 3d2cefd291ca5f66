/*
 * Reads play scripts into numbered lists of tokens. LoadScript has ReadWhole check and read the
 * file, then gives the text to ParseScriptText, which cuts it into lines, sets option lines aside
 * and sends the others through Tokenize. Tokens keep their quotes and parentheses so that later
 * stages can tell text from numbers; Unquote strips the quotes when the content is wanted. Parsing
 * stops at the first bad line, with the earlier lines already in the output.
 */
#include "app/headless/script.h"

#include <filesystem>
#include <fstream>

namespace sc::app {
namespace {

// Enters with i on the opening quote and leaves it just past the closing one. Escapes are copied
// undecoded, both characters at once, so an escaped quote does not end the string.
bool ReadQuoted(const std::string& s, size_t& i, std::string& token, std::string& error) {
  token = "\"";
  for (++i; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      token += s[i];
      token += s[++i];
      continue;
    }
    token += s[i];
    if (s[i] == '"') {
      ++i;
      return true;
    }
  }
  error = "unterminated string";
  return false;
}

bool ReadVector(const std::string& s, size_t& i, std::string& token, std::string& error) {
  size_t close = s.find(')', i);
  if (close == std::string::npos) {
    error = "unterminated vector";
    return false;
  }
  // Dropping the blanks turns "(1, 2, 3)" into the single token "(1,2,3)".
  for (size_t k = i; k <= close; ++k) {
    if (s[k] != ' ' && s[k] != '\t') token += s[k];
  }
  i = close + 1;
  return true;
}

bool Tokenize(const std::string& s, std::vector<std::string>& tokens, std::string& error) {
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // A comment starts only where a token could start: in a#b the sign is part of the word.
    if (c == '#') break;
    std::string token;
    if (c == '"') {
      if (!ReadQuoted(s, i, token, error)) return false;
    } else if (c == '(') {
      if (!ReadVector(s, i, token, error)) return false;
    } else {
      while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') token += s[i++];
    }
    tokens.push_back(token);
  }
  return true;
}

bool ReadWhole(const std::string& path, std::string& text, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return error = path + ": no such script", false;
  if (!fs::is_regular_file(status)) return error = path + ": the script is not a file", false;
  // Binary mode leaves line endings as they are; Tokenize treats the carriage return as a blank.
  std::ifstream in(path, std::ios::binary);
  if (!in) return error = path + ": cannot open the script", false;
  // Read one byte past the limit, so a file that grows while it is read is refused too.
  text.resize(kMaxScriptBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read early and sets the stream's fail state, which is
  // the normal case. Only a bad stream is an error, and gcount gives the real length.
  if (in.bad()) return error = path + ": cannot read the script", false;
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    return error = path + ": the script is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                   " MB",
           false;
  }
  return true;
}

}  // namespace

bool ParseScriptText(std::string_view text, std::vector<ScriptLine>& out, std::string& error,
                     std::vector<ScriptOptionLine>* options, const std::string& file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(3);
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    // This test must precede Tokenize, which would drop the line as a comment. The sign has to be
    // in the first column.
    if (line.rfind("#!", 0) == 0) {
      if (options) options->push_back({number, line.substr(2)});
      continue;
    }
    ScriptLine parsed;
    parsed.number = number;
    if (!Tokenize(line, parsed.tokens, error)) {
      error = file + ":" + std::to_string(number) + ": " + error;
      return false;
    }
    // Blank and comment lines are counted but not stored, so a stored line has at least one token.
    // The runner relies on that when it reads tokens[0].
    if (!parsed.tokens.empty()) out.push_back(std::move(parsed));
  }
  return true;
}

bool LoadScript(const std::string& path, std::vector<ScriptLine>& out, std::string& error,
                std::vector<ScriptOptionLine>* options) {
  std::string text;
  if (!ReadWhole(path, text, error)) return false;
  return ParseScriptText(text, out, error, options, path);
}

// The output stays untouched when the token is not quoted, which lets callers preset a fallback.
bool Unquote(const std::string& token, std::string& out) {
  if (token.size() < 2 || token.front() != '"' || token.back() != '"') return false;
  out.clear();
  for (size_t i = 1; i + 1 < token.size(); ++i) {
    // The bound keeps the closing quote from being taken as an escaped character. A backslash
    // before n gives a newline; before another character it gives that character.
    if (token[i] == '\\' && i + 2 < token.size()) {
      char n = token[++i];
      out += n == 'n' ? '\n' : n;
    } else {
      out += token[i];
    }
  }
  return true;
}

}  // namespace sc::app
