/*
 * Fills in default settings, lets the command line change them and runs the application with the
 * result. The lambda captures `settings` by reference, so it sees the values as they stand when
 * `Run` calls it.
 */
#include <cstdlib>

#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/FailureBox.h"
#include "foundation/debug/DebugShowManager.h"

namespace {

std::filesystem::path DefaultDataFolder() {
  // `getenv` gives null for an unset variable, and a path cannot be built from null.
  const auto variable = [](const char* name) { return std::filesystem::path(std::getenv(name) ?: ""); };
  const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG standard asks. With only HOME=/home/u set, the
  // folder is /home/u/.local/share/aisle-one.
  return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "aisle-one";
}

}  // namespace

int main(int argc, char** argv) {
  engine::ApplicationSettings settings{
      .window = {.title = "Aisle One"}, .dataFolder = DefaultDataFolder(), .firstScene = "Boot"};

  engine::CommandLine options("Aisle One: run your own corner supermarket.", "Aisle One " GAME_VERSION);
  options.Option("--data-dir", settings.dataFolder, "Where the save is kept");
  options.Option("--size", settings.window.size, "The window's size");
  options.Flag("--debug-console", DebugShowManager::isWanted, "Adds the testers' console to the settings");
  options.ShowFailuresWith([](const std::string& text) { engine::platform::ShowFailureBox("Aisle One", text); });
  return options.Run(argc, argv, [&] {
    engine::RunApplication(settings);
    return 0;
  });
}
