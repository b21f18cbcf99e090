#pragma once

#include <memory>
#include <string>

// A scene is Scenes/NAME.scene.yaml, a list of `objects`. Loading one destroys, at the end of a frame, everything that
// is not kept across scenes. A scene that cannot be read is logged as an exception and the old one stays.
namespace engine::scenes {

// A scene on its way. A routine can co_await it.
class Loading {
 public:
  struct State;
  explicit Loading(std::shared_ptr<State> state) : state(std::move(state)) {}

  // 0 to 0.9f while it is read and held, 1 once it is active.
  float Progress() const;
  void AllowActivation() const;
  bool IsDone() const;
  // Empty unless the scene could not be read.
  const std::string& Failure() const;

 private:
  std::shared_ptr<State> state;
};

// At the end of this frame.
void Load(std::string name);
// Reads the scene over the next frames and holds it until its activation is allowed.
Loading LoadInBackground(std::string name);

// Empty before the first.
const std::string& ActiveName();

// For the frame loop.
void Advance();

}  // namespace engine::scenes
