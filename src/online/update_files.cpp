#include "online/update_files.h"

#include <fcntl.h>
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
  if (const HeldPath held(program); held.Held() && QFileInfo(program).isFile())
    QFile::remove(program);

  const QStringList staging =
      QDir(data).entryList({QLatin1String(kStagingPrefix) + QLatin1Char('*')},
                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QString& name : staging) {
    const QString path = data + QLatin1Char('/') + name;
    if (const HeldPath held(path); held.Held()) QDir(path).removeRecursively();
  }
}

}  // namespace online
