/*
 * Mounts a tmpfs of limited size so that tests can meet a full or read-only disk. The constructor
 * stores any failure as a refusal, and the destructor unmounts only when there is none.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "support/Fixtures.h"

namespace test {

namespace fs = std::filesystem;

namespace {

std::string PrivateMounts() {
  static const std::string refusal = [] {
    // Marking the whole tree private matters: with shared propagation, the mount would also appear
    // outside this process.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("this process may not have mounts of its own: ") + std::strerror(errno);
    }
    return std::string();
  }();
  return refusal;
}

}  // namespace

SmallDisk::SmallDisk(std::size_t bytes)
    : folder(TempFolder() / "small-disk"), options("size=" + std::to_string(bytes)), refusal(PrivateMounts()) {
  if (!refusal.empty()) return;
  fs::create_directories(folder);
  if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    refusal = std::string("cannot mount a small disk: ") + std::strerror(errno);
  }
}

SmallDisk::~SmallDisk() {
  // Detaching works even while files on the disk are still open.
  if (refusal.empty()) umount2(folder.c_str(), MNT_DETACH);
}

void SmallDisk::SetReadOnly(bool readOnly) {
  // A remount sets the flags anew, so the two from the first mount must be repeated.
  const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
  if (mount("tmpfs", folder.c_str(), "tmpfs", flags, options.c_str()) != 0) {
    throw engine::Error(std::string("cannot remount the small disk: ") + std::strerror(errno));
  }
}

void SmallDisk::Fill() {
  const int file = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  const std::vector<char> block(4096, 'f');
  // Ends when a write fails, normally because no room is left.
  while (write(file, block.data(), block.size()) > 0) {
  }
  close(file);
}

void SmallDisk::Free() { fs::remove(folder / "filler"); }

}  // namespace test
