#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace test {

// A folder on a device of its own, of a given size, which only this process and its children see. Mounting one takes
// a privilege that a test may lack: check Refusal() first.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes);
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk();

  // Why there is no disk, or nothing.
  const std::string& Refusal() const { return refusal; }
  const std::filesystem::path& Folder() const { return folder; }

  void SetReadOnly(bool readOnly);
  // Takes all the room that is left into a file, and gives it back.
  void Fill();
  void Free();

 private:
  std::filesystem::path folder;
  std::string options;
  std::string refusal;
};

}  // namespace test
