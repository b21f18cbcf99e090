#pragma once

namespace engine {

// For a component that follows the size of a rectangle. Both calls come at once, also on inactive objects, and must
// only take note.
class ResizeWatcher {
 public:
  virtual void OnResized() {}
  virtual void OnChildResized() {}

 protected:
  ~ResizeWatcher() = default;
};

}  // namespace engine
