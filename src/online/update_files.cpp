#include "online/update_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "xml/atomic_file.h"

namespace online {

namespace {

// The staging folders' names: hidden, never taken for a catalogue.
const char* const kStagingPrefix = ".vindargast-katalogi-";
// The downloaded program's name until it is whole: hidden, one for each copy's download.
const char* const kProgramTempPrefix = ".Vindargast.dat-";

QByteArray Encoded(const QString& path) {
  return QFile::encodeName(path);
}

QString WriteFailure(const QString& path, int error) {
  return QStringLiteral("Nie można zapisać pliku %1: %2.")
      .arg(path, QString::fromStdString(xml::WriteFailureReason(error)));
}

void SyncFolder(const QString& folder) {
  const int fd = ::open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Moves from to the free name to; EEXIST when a file (or a link) is there, which is never
// replaced nor followed.
int MoveToFreeName(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the exclusive rename: a new link fails on any name present too.
  if (::link(from.constData(), to.constData()) != 0) return errno;
  ::unlink(from.constData());
  return 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

HeldPath::HeldPath(const QString& path) : path_(path) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st;
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() ||
      !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

HeldPath::~HeldPath() {
  if (fd_ >= 0) ::close(fd_);
}

bool HeldPath::Held() const {
  struct stat opened, named;
  return fd_ >= 0 && ::fstat(fd_, &opened) == 0 &&
         ::lstat(QFile::encodeName(path_).constData(), &named) == 0 && SameFile(opened, named);
}

ProgramDownload::ProgramDownload(const QString& folder)
    : folder_(folder), path_(folder + QLatin1Char('/') + QLatin1String(kDownloadedProgram)) {}

ProgramDownload::~ProgramDownload() {
  if (!kept_) Remove();
  if (fd_ >= 0) ::close(fd_);
}

QString ProgramDownload::Write(const QByteArray& piece) {
  if (fd_ < 0) {
    QByteArray name = Encoded(folder_ + QLatin1Char('/') + QLatin1String(kProgramTempPrefix) +
                              QStringLiteral("XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return WriteFailure(path_, errno);
    // Held from its first byte: a start of another copy meanwhile leaves it alone.
    ::flock(fd, LOCK_EX);
    fd_ = fd;
    tempPath_ = QFile::decodeName(name);
  }
  const char* data = piece.constData();
  qsizetype left = piece.size();
  while (left > 0) {
    const ssize_t written = ::write(fd_, data, size_t(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return WriteFailure(path_, errno);
    }
    data += written;
    left -= written;
  }
  return {};
}

QString ProgramDownload::Place() {
  if (fd_ < 0) {
    const QString failure = Write(QByteArray());
    if (!failure.isEmpty()) return failure;
  }
  if (::fsync(fd_) != 0) return WriteFailure(path_, errno);
  // Held from here on through a descriptor that does not write: the system runs no program that a
  // process holds open for writing.
  const int reading = ::open(Encoded(tempPath_).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (reading < 0) return WriteFailure(path_, errno);
  struct stat written, opened;
  const bool same =
      ::fstat(fd_, &written) == 0 && ::fstat(reading, &opened) == 0 && SameFile(written, opened);
  ::close(fd_);
  fd_ = reading;
  if (!same || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) return WriteFailure(path_, EBUSY);
  const QByteArray target = Encoded(path_);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int error = MoveToFreeName(Encoded(tempPath_), target);
    if (error == 0) {
      placed_ = true;
      SyncFolder(folder_);
      return {};
    }
    if (error != EEXIST) return WriteFailure(path_, error);
    struct stat st;
    if (::lstat(target.constData(), &st) != 0) continue;  // gone meanwhile
    if (S_ISLNK(st.st_mode)) {
      // Never ours: removed as a link, what it points to untouched.
      ::unlink(target.constData());
      continue;
    }
    const HeldPath other(path_);
    if (!other.Held() || !S_ISREG(st.st_mode)) {
      return QStringLiteral(
                 "Inna kopia programu pobiera właśnie aktualizację do folderu %1 (plik %2 jest "
                 "w użyciu). Spróbuj ponownie, gdy skończy.")
          .arg(folder_, QLatin1String(kDownloadedProgram));
    }
    // What an update cut short left and nobody holds.
    ::unlink(target.constData());
  }
  return WriteFailure(path_, EEXIST);
}

bool ProgramDownload::Held() const {
  struct stat opened, named;
  return placed_ && fd_ >= 0 && ::fstat(fd_, &opened) == 0 &&
         ::lstat(Encoded(path_).constData(), &named) == 0 && SameFile(opened, named);
}

void ProgramDownload::Remove() {
  if (fd_ < 0) return;
  // Held by its lock, the file stays under its name unless this copy moves it.
  if (Held())
    ::unlink(Encoded(path_).constData());
  else if (!placed_)
    ::unlink(Encoded(tempPath_).constData());
  ::close(fd_);
  fd_ = -1;
}

StagingFolder::StagingFolder(const QString& folder)
    : dir_(folder + QLatin1Char('/') + QLatin1String(kStagingPrefix) + QStringLiteral("XXXXXX")) {
  if (dir_.isValid()) lock_ = std::make_unique<HeldPath>(dir_.path());
}

StagingFolder::~StagingFolder() {
  // Removed while still held, so that no start takes it halfway.
  if (dir_.isValid()) dir_.remove();
  lock_.reset();
}

bool StagingFolder::isValid() const {
  return dir_.isValid() && lock_ && lock_->Held();
}

QString StagingFolder::filePath(const QString& name) const {
  return dir_.filePath(name);
}

void RemoveUpdateLeftovers(const QString& programFolder) {
  const QString data = programFolder + QStringLiteral("/Dane");
  for (const QString& folder : {programFolder, data, programFolder + QStringLiteral("/Zestawy")})
    xml::RemoveAbandonedTempFiles(QFile::encodeName(folder).toStdString());

  const QString program = programFolder + QLatin1Char('/') + QLatin1String(kDownloadedProgram);
  struct stat st;
  if (::lstat(Encoded(program).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // No update writes a link: removed as one, what it points to untouched.
    ::unlink(Encoded(program).constData());
  } else if (const HeldPath held(program); held.Held() && S_ISREG(st.st_mode)) {
    ::unlink(Encoded(program).constData());
  }
  const QStringList downloads =
      QDir(programFolder)
          .entryList({QLatin1String(kProgramTempPrefix) + QLatin1Char('*')},
                     QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  for (const QString& name : downloads) {
    const QString path = programFolder + QLatin1Char('/') + name;
    if (const HeldPath held(path); held.Held()) ::unlink(Encoded(path).constData());
  }

  const QStringList staging =
      QDir(data).entryList({QLatin1String(kStagingPrefix) + QLatin1Char('*')},
                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QString& name : staging) {
    const QString path = data + QLatin1Char('/') + name;
    if (const HeldPath held(path); held.Held()) QDir(path).removeRecursively();
  }
}

}  // namespace online
