#pragma once

#include "shopfloor/boxes/MyBox.h"

// A second, free box that comes with a delivery. It stands locked and glowing until the player watches a video, and is
// then an ordinary box. Until then the save holds only its goods id.
class ADBox : public MyBox {
 public:
  static constexpr std::string_view AD_BOX_SAVE_ID_KEY_NAME = "AD_BOX_ID";
  static constexpr int noGoods = -1;

  void OnHandleByPlayer(PBehaviour& handler) override;
  // The porter needs no video, but no further advert box comes in this run.
  void BeTakeByRemover(engine::Vec3 handPos) override;
  void LightDown() override;
  void BecomeNormalBox();

  engine::Callback<> OnBoxChange2Normal;

 protected:
  void OnCreate() override;
  // It never answers the clear-all service, as an ordinary box learns to here.
  void OnStart() override;
  void SetLocalizationData(const std::string& key) override;

 private:
  bool isLocked = true;
  std::string nameIDForItem;
};
