/*
 * Reads play-script text into numbered lines of tokens. LoadScript reads the file and hands the
 * text to ParseScriptText, which splits it line by line and drops lines without tokens, so later
 * code can use tokens[0] unchecked. The first bad line stops the parse, and its message gets the
 * line number and then the path put in front. Quotes and escapes stay in the tokens until Unquote
 * resolves them.
 */
#include "app/headless/script.h"

#include <fstream>
#include <sstream>

namespace sc::app {
namespace {

// Starts on the opening quote and leaves i just past the closing one. An escape is copied together
// with its backslash, so an escaped quote does not end the string.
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
  // Blanks are dropped, so `(1, 2, 3)` becomes the token `(1,2,3)`.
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
    // Tested only where a token would start, so `a#b` stays one token.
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

}  // namespace

bool ParseScriptText(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    ScriptLine parsed;
    parsed.number = number;
    if (!Tokenize(line, parsed.tokens, error)) {
      error = "line " + std::to_string(number) + ": " + error;
      return false;
    }
    if (!parsed.tokens.empty()) out.push_back(std::move(parsed));
  }
  return true;
}

bool LoadScript(const std::string& path, std::vector<ScriptLine>& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open the script";
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (!ParseScriptText(buffer.str(), out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool Unquote(const std::string& token, std::string& out) {
  if (token.size() < 2 || token.front() != '"' || token.back() != '"') return false;
  out.clear();
  for (size_t i = 1; i + 1 < token.size(); ++i) {
    // An escaped n gives a line break; any other escaped character stands for itself. The bound
    // keeps the closing quote from being taken as the escaped character.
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
