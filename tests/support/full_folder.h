// A folder on a disk with no room left: every write there fails with ENOSPC, as on a full disk.
// The disk is a small tmpfs, filled up, that a child process mounts in a mount namespace of its
// own (so no one else sees it and nothing needs to be cleaned up after a crash); this process
// reaches it through /proc/<child>/root. Where the system lets no namespace be made, Available()
// is false and Why() says so, for the test to skip.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "temp_dir.h"

class FullFolder {
 public:
  FullFolder() {
    int ready[2];
    int hold[2];
    if (::pipe(ready) != 0 || ::pipe(hold) != 0) {
      why_ = "no pipe";
      return;
    }
    // Everything the child needs is made before the fork: the test process may run threads, so
    // the child makes only system calls (no allocation, no locks).
    const Paths paths{mount_.path().string(), mount_.path().string() + "/pelny",
                      mount_.path().string() + "/wypelnienie",
                      "0 " + std::to_string(::getuid()) + " 1",
                      "0 " + std::to_string(::getgid()) + " 1"};
    child_ = ::fork();
    if (child_ == 0) {
      ::close(ready[0]);
      ::close(hold[1]);
      char status = Prepare(paths);
      if (::write(ready[1], &status, 1) != 1) ::_exit(1);
      // Holds the namespace until the test process closes its end.
      while (::read(hold[0], &status, 1) < 0 && errno == EINTR) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    hold_ = hold[1];
    char status = 'x';
    if (child_ < 0 || ::read(ready[0], &status, 1) != 1) status = 'x';
    ::close(ready[0]);
    if (status == 'u')
      why_ = "this system lets no user or mount namespace be made";
    else if (status == 'm')
      why_ = "no tmpfs could be mounted";
    else if (status != 'k')
      why_ = "the child process failed";
    else
      path_ = "/proc/" + std::to_string(child_) + "/root" + paths.folder;
  }
  ~FullFolder() {
    if (hold_ >= 0) ::close(hold_);
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
  }
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  bool Available() const { return !path_.empty(); }
  const std::string& Why() const { return why_; }
  // The full folder, empty; a file may be created there, but no byte written to it.
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  struct Paths {
    std::string mountPoint;
    std::string folder;
    std::string filler;
    std::string uidMap;
    std::string gidMap;
  };

  static bool WriteAll(const char* path, const char* text, size_t size) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text, size) == ssize_t(size);
    ::close(fd);
    return ok;
  }

  // In the child: a mount namespace (and a user namespace mapping this user, where it is not
  // allowed one alone), a tmpfs of 64 kB on the mount point, filled up, with an empty folder.
  static char Prepare(const Paths& paths) {
    if (::unshare(CLONE_NEWNS) != 0) {
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 'u';
      if (!WriteAll("/proc/self/uid_map", paths.uidMap.data(), paths.uidMap.size())) return 'u';
      WriteAll("/proc/self/setgroups", "deny", 4);
      if (!WriteAll("/proc/self/gid_map", paths.gidMap.data(), paths.gidMap.size())) return 'u';
    }
    // Changes of mounts stay in this namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 'm';
    if (::mount("tmpfs", paths.mountPoint.c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0)
      return 'm';
    if (::mkdir(paths.folder.c_str(), 0777) != 0) return 'm';
    const int fd = ::open(paths.filler.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) return 'm';
    static const char block[4096] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full ? 'k' : 'm';
  }

  TempDir mount_;
  std::string path_;
  std::string why_;
  pid_t child_ = -1;
  int hold_ = -1;
};
