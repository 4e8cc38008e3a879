// A source file of the program as text, for the tests that check the layers by reading the sources.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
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

// Calls visit(name, code) for each .cpp and .h file of the folders under `sources`, its name as
// "folder/file" and its code as SourceCode gives it; returns how many files it read.
template <class Visit>
int ForEachSource(const std::filesystem::path& sources, std::initializer_list<const char*> folders,
                  Visit visit) {
  int files = 0;
  for (const char* folder : folders) {
    for (const auto& entry : std::filesystem::directory_iterator(sources / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      ++files;
      visit(std::string(folder) + "/" + entry.path().filename().string(),
            SourceCode(SourceText(entry.path())));
    }
  }
  return files;
}

// Whether a rule's pattern finds the line in code, and not the same line in a comment.
inline bool CatchesInCodeOnly(const char* pattern, const std::string& line) {
  const std::regex rule(pattern);
  return std::regex_search(line, rule) && !std::regex_search(SourceCode("// " + line), rule);
}
