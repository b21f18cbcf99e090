#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class MyBox;

// Decides which box the porter fetches next. It looks round once and takes the nearest that has a place on a rack;
// from the others that it saw it then tops up what is on sale already, and when none of them will do it looks again.
class BoxChooser {
 public:
  engine::Handle<MyBox> FindOneBox(engine::Vec3 porterPosition);
  // That box is not to be topped up from next.
  void PassOver(engine::Handle<MyBox> box) { lastTakeBox = box; }

  // Still there, in nobody's hands and not on its way into the trash can.
  static bool IsFree(const engine::Handle<MyBox>& box);

 private:
  engine::Handle<MyBox> LookRound(engine::Vec3 from);
  engine::Handle<MyBox> FindTopUp(engine::Vec3 from) const;

  std::vector<engine::Handle<MyBox>> lastFundBoxes;
  engine::Handle<MyBox> lastTakeBox;
};
