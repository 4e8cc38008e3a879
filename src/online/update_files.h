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

// The downloaded program beside the program's file, as one copy of the program writes it: into a
// new file of its own, held by a lock from its first byte, and put under kDownloadedProgram only
// where no file is. A symbolic link under that name is removed, never followed (its target stays
// untouched); a file no running copy holds is what a killed update left, and is removed; a file
// another copy holds is that copy's, and the download is refused. It removes only the file it
// wrote, and only while the name still names it; whatever it wrote goes with it unless Keep()
// was called.
class ProgramDownload {
 public:
  explicit ProgramDownload(const QString& folder);
  ~ProgramDownload();
  ProgramDownload(const ProgramDownload&) = delete;
  ProgramDownload& operator=(const ProgramDownload&) = delete;

  // folder/kDownloadedProgram.
  QString Path() const { return path_; }
  // Appends the piece; "" or why it could not be written, in Polish, naming the file.
  QString Write(const QByteArray& piece);
  // The written file, open for reading (-1 before the first byte).
  int Handle() const { return fd_; }
  // Puts the file under its name; "" or why not, in Polish.
  QString Place();
  // Whether the file is under its name and the name still names it.
  bool Held() const;
  // Removes the file it wrote (under its name only while the name still names it).
  void Remove();
  // The file has gone where it belongs (renamed away): nothing to remove.
  void Keep() { kept_ = true; }

 private:
  QString folder_;
  QString path_;
  QString tempPath_;
  int fd_ = -1;
  bool placed_ = false;
  bool kept_ = false;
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
// short left and no running copy of the program holds: the downloaded program (a symbolic link
// under its name is removed, its target untouched), a download's temporary file, a catalogue
// update's staging folder.
void RemoveUpdateLeftovers(const QString& programFolder);

}  // namespace online
