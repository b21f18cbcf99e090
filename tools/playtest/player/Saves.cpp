#include "playtest/player/Saves.h"

#include "engine/store/Store.h"
#include "tutorial/TutorialState.h"

namespace playtest {

void PrepareFreePlay() {
  engine::store::SetInt("TUTORIAL_STEP", static_cast<int>(E_TutorialState::引导完成));
  engine::store::SetString("HAS_FINISH_FEEDBACK", "True");
  // Row 0 is the first goods permit, and row 18 the first counter.
  engine::store::SetString("Licenses", "0;-1;-1;18;&0,True&18,True");
}

}  // namespace playtest
