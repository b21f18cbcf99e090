#pragma once

#include "engine/physics/LocalBox.h"
#include "engine/scene/Component.h"

namespace engine {

// A box that people walk round: while it is enabled and carving, it is cut out of the navigation mesh, starting at
// once. Whoever stands in it steps out. Without a size it fits the object's mesh.
//
//   NavObstacle: {size: [1.7, 3, 12], center: [0, 1.5, 0]}
class NavObstacle : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { Restart(); }

  void SetCarving(bool on);

  // It counts as moved once it is this far from where it was last seen.
  float moveThreshold = 0.1f;
  // With this, a move lifts the carve until it has stood still for `timeToStationary`; without, the carve follows.
  bool carveOnlyStationary = true;
  float timeToStationary = 0.5f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend class NavWorld;

  void Restart();
  // Brings the carve up to date. True while it must be asked again.
  bool Watch();
  void SetCarve(std::optional<Volume> newCarve);

  LocalBox box;
  bool carving = true;

  std::optional<Volume> carve;
  std::optional<Volume> lastSeen;
  double stationaryAt = 0;
  bool isRestless = false;
};

}  // namespace engine
