// Play scripts: one command per line, '#' starts a comment. Tokens are separated by spaces;
// a "quoted string" (with \" and \\ escapes) and a parenthesised vector "(1, 2, 3)" are
// single tokens. Lines starting "#!" carry runner options ("#! --scene Sandbox"). A UTF-8
// byte-order mark at the start is skipped. Errors read "FILE:LINE: message".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sc::app {

// Larger files are refused before they are read: no script comes near it.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;

struct ScriptLine {
  int number = 0;
  std::vector<std::string> tokens;  // quoted tokens keep their quotes
};

// A "#!" line: the options after the "#!".
struct ScriptOptionLine {
  int number = 0;
  std::string text;
};

// `file` names the script in messages. `options`, when given, receives the "#!" lines.
bool ParseScriptText(std::string_view text, std::vector<ScriptLine>& out, std::string& error,
                     std::vector<ScriptOptionLine>* options = nullptr,
                     const std::string& file = "script");
// Reads a regular file of at most kMaxScriptBytes and parses it.
bool LoadScript(const std::string& path, std::vector<ScriptLine>& out, std::string& error,
                std::vector<ScriptOptionLine>* options = nullptr);

// "\"abc\"" -> abc; false when the token is not quoted.
bool Unquote(const std::string& token, std::string& out);

}  // namespace sc::app
