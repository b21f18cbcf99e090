/*
 * Gives a test files and objects of its own. Make writes YAML as a template through WriteAsset,
 * which puts it under TempFolder, and then instantiates it.
 */
#include "support/Fixtures.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/scene/Template.h"

namespace test {

namespace fs = std::filesystem;

const fs::path& TempFolder() {
  static const pid_t owner = getpid();  // A forked child leaves the folder alone.
  static const fs::path folder = [] {
    // mkdtemp replaces the six X's in place, so the returned pattern is the real path.
    std::string pattern = fs::temp_directory_path() / "aisle-one-XXXXXX";
    if (!mkdtemp(pattern.data())) throw engine::Error("Cannot make " + pattern);
    std::atexit([] {
      if (getpid() == owner) fs::remove_all(TempFolder());
    });
    return pattern;
  }();
  return folder;
}

void WriteAsset(const std::string& file, const std::string& content) {
  // The root is registered once, at the first write.
  static const fs::path root = [] {
    engine::assets::AddRoot(TempFolder() / "assets");
    return TempFolder() / "assets";
  }();
  fs::create_directories((root / file).parent_path());
  std::ofstream(root / file) << content;
}

engine::SceneObject& Make(const std::string& yaml, engine::Handle<engine::SceneObject> parent) {
  // Numbered paths, Fixture1, Fixture2 and so on, keep one call from overwriting another's
  // template.
  static int count = 0;
  const std::string path = "Fixture" + std::to_string(++count);
  WriteAsset(path + std::string(engine::Template::extension), yaml);
  return engine::Instantiate(path, parent);
}

}  // namespace test
