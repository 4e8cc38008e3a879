// What the updates keep on disk while they run (the downloaded program beside the program's
// file, the catalogue update's staging folder), held by a lock as the saves hold their temporary
// files, and the start's removal of what an update cut short (a kill, a power cut) left behind.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace online {

// The downloaded program's name beside the program's file, until it is put in place.
inline constexpr const char* kDownloadedProgram = "Vindargast.dat";

// An exclusive lock on a file or folder, held while the object lives: a start of another copy of
// the program leaves what is held alone. The lock dies with the process, so what a killed update
// left is free to be removed.
class HeldPath {
 public:
  // Takes the lock unless another process holds it, or the path is no file or folder.
  explicit HeldPath(const QString& path);
  ~HeldPath();
  HeldPath(const HeldPath&) = delete;
  HeldPath& operator=(const HeldPath&) = delete;

  // Whether the lock is held and the path still names the file it was taken on.
  bool Held() const;

 private:
  QString path_;
  int fd_ = -1;
};

// A new folder for the catalogue update's downloads inside folder, held while the object lives
// and removed with it.
class StagingFolder {
 public:
  explicit StagingFolder(const QString& folder);
  ~StagingFolder();
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  bool isValid() const;
  QString filePath(const QString& name) const;

 private:
  QTemporaryDir dir_;
  std::unique_ptr<HeldPath> lock_;
};

// At a start: removes from the program's folder, its "Dane" and its "Zestawy" what an update cut
// short left and no running copy of the program holds: the downloaded program, a download's
// temporary file, a catalogue update's staging folder.
void RemoveUpdateLeftovers(const QString& programFolder);

}  // namespace online
