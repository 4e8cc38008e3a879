/*
 * Reads a catalogue file into an XML document while keeping its raw bytes, and writes a list of
 * files in order, rewriting the earlier ones from those kept bytes when a write fails. The bytes
 * that LoadKeepingBytes returns are meant as the before of a FileReplacement.
 */
#include "engine/paired_files.h"

#include <fstream>
#include <sstream>

#include "xml/atomic_file.h"
#include "xml/xmldoc.h"

namespace catalogue_files {

std::string LoadKeepingBytes(xml::Document& document, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw xml::Error("Nie można otworzyć pliku " + path);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw xml::Error("Nie można odczytać pliku " + path);
  // These exact bytes, not a re-serialised document, are what a failed edit writes back.
  std::string bytes = std::move(buffer).str();
  try {
    document.LoadText(bytes);
  } catch (const xml::Error& e) {
    throw xml::Error("Plik " + path + " nie jest poprawnym plikiem XML: " + e.what());
  }
  document.SetFileName(path);
  return bytes;
}

void ReplaceFilesTogether(const std::vector<FileReplacement>& files, size_t* failed) {
  for (size_t k = 0; k < files.size(); ++k) {
    try {
      xml::WriteFileAtomically(files[k].path, files[k].after);
    } catch (const xml::Error& failure) {
      if (failed) *failed = k;
      std::string text = failure.what();
      // Walks from k - 1 down to 0, so only files written before the failure are restored, newest
      // first; a failed restore does not stop the others.
      for (size_t j = k; j-- > 0;) {
        try {
          xml::WriteFileAtomically(files[j].path, files[j].before);
        } catch (const xml::Error& restore) {
          // Said in full: the two files no longer belong together.
          text += "\n" + std::string(restore.what());
        }
      }
      // One message: the original failure, then one line for each restore that also failed.
      throw xml::Error(text);
    }
  }
}

}  // namespace catalogue_files
