// Files are written whole, durably, or not at all: the bytes go to a temporary file in the
// target's folder, which is flushed to disk, renamed over the target, and the folder flushed
// after the rename, so that neither a failed write nor a power cut brings back a half or an old
// file.
#pragma once

#include <string>
#include <string_view>

namespace xml {

// Writes `bytes` as the file `path`. Throws xml::Error with a Polish message naming the file;
// the old file then stays as it was. A save through a symbolic link writes the file the link
// points to and keeps the link; a target marked read-only (or not writable by this user) is
// refused rather than replaced; temporary files that a killed save left in the folder are
// removed first.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same, for a file that arrives in pieces: each piece goes to the temporary file as it comes,
// and only Commit puts the file in place. A file not committed (a failed write, a refused or
// broken download) is removed with its writer, so nothing of it stays. Every call throws
// xml::Error with a Polish message naming the file; the target then stays as it was.
class AtomicFile {
 public:
  explicit AtomicFile(const std::string& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Write(std::string_view bytes);
  // The temporary file, open for reading and writing, for a check of what was written.
  int Handle() const { return fd_; }
  void Commit();

 private:
  void Discard();

  std::string path_;  // as the caller named it, for messages
  std::string name_;  // the target's name in its folder, links followed
  std::string tempName_;
  int folder_ = -1;
  int fd_ = -1;
  bool replacing_ = false;
  unsigned mode_ = 0;  // the replaced file's mode
};

// Why a write failed, in Polish, from the system's error number ("brak miejsca na dysku" for a
// full disk): the words every save of the program gives after "Nie można zapisać pliku …: ".
std::string WriteFailureReason(int error);

// Removes the temporary files that saves and downloads killed before their rename left in the
// folder, as every save does in its own folder first; those of a save still running (in any
// process) are locked and stay.
void RemoveAbandonedTempFiles(const std::string& folder);

// Past the file-size limit (RLIMIT_FSIZE) the kernel's default is to kill the process with
// SIGXFSZ; ignored, the write fails with EFBIG and the save reports it. Leaves a handler someone
// installed alone. WriteFileAtomically calls it; a writer of its own may call it too.
void KeepRunningPastFileSizeLimit();

}  // namespace xml
