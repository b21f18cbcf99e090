#pragma once

#include "tutorial/panels/NormalTutorialMenu.h"

namespace engine {
class Text;
}

// A step's panel that counts finished checkouts, and moves the tutorial on when there are enough. It counts while it is
// out of sight too, and the count is saved.
class CounterMissionTutorial final : public NormalTutorialMenu {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void CountCheckout();
  void ShowCount() const;
  engine::Routine MissionProcess();

  engine::Handle<engine::Text> missionText;
  int needCustomer = 0;
  int counter = 0;
};
