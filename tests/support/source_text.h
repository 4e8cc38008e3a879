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
