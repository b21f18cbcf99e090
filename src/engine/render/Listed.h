#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A component whose type keeps a list of those that are active and enabled, so that drawing never walks the scene.
template <class Self>
class Listed : public Component {
 public:
  // The one that was switched on last comes last.
  static std::span<Self* const> All() { return listed; }

 protected:
  void OnEnable() override { listed.push_back(static_cast<Self*>(this)); }
  void OnDisable() override { std::erase(listed, this); }

 private:
  static inline std::vector<Self*> listed;
};

}  // namespace engine
