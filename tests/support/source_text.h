// A source file of the program as text, for the tests that check the layers by reading the sources.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string SourceText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The source without its comments, and its string and character literals emptied: a window, a
// widget or a call named in a comment or a message is not reached.
inline std::string SourceCode(const std::string& source) {
  std::string code;
  code.reserve(source.size());
  for (size_t at = 0; at < source.size(); ++at) {
    if (source.compare(at, 2, "//") == 0) {
      at = source.find('\n', at);
      if (at == std::string::npos) break;
      code += '\n';
    } else if (source.compare(at, 2, "/*") == 0) {
      at = source.find("*/", at);
      if (at == std::string::npos) break;
      ++at;
    } else if (source[at] == '"' || source[at] == '\'') {
      const char quote = source[at];
      for (++at; at < source.size() && source[at] != quote; ++at)
        if (source[at] == '\\') ++at;
      code += quote;
      code += quote;
    } else {
      code += source[at];
    }
  }
  return code;
}
