#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"
#include "sdk/base/ChannelAds.h"

namespace engine {
class Sprite;
}

// Fetches the channel's promotions of other games and gives each its turn on the shop's billboard, for the whole run.
class GamePushCtrl : public EngineSingleton<GamePushCtrl>, public ILoadDataOnLoadingScene {
 public:
  using Picture = engine::Asset<engine::Sprite>;

  // The loading does not wait for the pictures.
  engine::Routine LoadDataAsync() override;

  // Reports it for the promotion on show, if there is one.
  void CrossAction(Vemlo::CrossActionType actionType) const;

  engine::Event<const Picture&> OnShowAD2Icon;
  engine::Event<const Picture&> OnShowAD2Pic;

 private:
  struct TextureTypeInfo {
    std::string imageType;
    Picture texture;  // Empty until it has arrived.
  };
  using Promotion = std::pair<Vemlo::CrossInfo, TextureTypeInfo>;

  engine::Routine InitMPushAd();
  engine::Routine FetchPictures(std::vector<Vemlo::CrossInfo> promotions, std::string imageType);
  static engine::Routine DownloadImage(std::string url, engine::Callback<const Picture&> callback);
  engine::Routine WaitEnterTheGameAndCheckCrossInfo();
  engine::Routine PushAdSwitch();

  std::vector<Promotion> allCrossInfo;
  std::optional<Vemlo::CrossInfo> onShowCross;
};
