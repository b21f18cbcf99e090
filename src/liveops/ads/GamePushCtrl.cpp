/*
 * Downloads the pictures of the channel's promotions and then shows them in an endless rotation.
 * Each promotion enters allCrossInfo before its picture is there, and the download fills the
 * picture in later. Once the player's control exists and at least one picture has arrived,
 * PushAdSwitch takes turns through the list, raises the event for the picture's type and reports
 * the showing. onShowCross remembers the promotion on show, so that a later click is counted for
 * the right one.
 */
#include "liveops/ads/GamePushCtrl.h"

#include "engine/net/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Sprite.h"
#include "foundation/config/GameDefine.h"
#include "sdk/VemloSdk.h"

using namespace engine;
using namespace Vemlo;

ENGINE_COMPONENT(GamePushCtrl);

namespace {

constexpr char landscapeType[] = "inters_landscape";
constexpr char iconType[] = "icon";
constexpr int mostOfEachType = 3;
constexpr double secondsBetweenDownloads = 0.1;
constexpr double turnSeconds = 5;

}  // namespace

Routine GamePushCtrl::LoadDataAsync() {
  ScriptLog("初始化");
  // Started and not awaited, so the loading screen goes on after one frame.
  StartRoutine(InitMPushAd());
  co_await NextFrame();
}

Routine GamePushCtrl::InitMPushAd() {
  const auto landscapes = VemloSdk::Instance().GetCrossList(landscapeType, mostOfEachType);
  const auto icons = VemloSdk::Instance().GetCrossList(iconType, mostOfEachType);
  // Leaving here also keeps PushAdSwitch from starting on an empty list, where its modulo would
  // divide by zero.
  if (landscapes.empty() && icons.empty()) {
    ScriptLog(
        fmt::format("没有任何互推信息 类型：inters_landscape 数量：{}；icon 数量：{}", landscapes.size(), icons.size()),
        LogLevel::Warning);
    co_return;
  }
  co_await FetchPictures(landscapes, landscapeType);
  co_await FetchPictures(icons, iconType);
  ScriptLog("所有互推图片已开始下载");
  StartRoutine(WaitEnterTheGameAndCheckCrossInfo());
}

Routine GamePushCtrl::FetchPictures(std::vector<CrossInfo> promotions, std::string imageType) {
  for (const CrossInfo& promotion : promotions) {
    const size_t index = allCrossInfo.size();
    allCrossInfo.push_back({promotion, {.imageType = imageType}});
    // The entry is found by index, because a later push_back may move the vector's elements and
    // leave a reference dangling.
    const auto keep = [this, index](const Picture& picture) { allCrossInfo[index].second.texture = picture; };
    StartRoutine(DownloadImage(promotion.pic, {this, keep}));
    // Only the starts are spaced out; a slow download does not hold up the next.
    co_await Seconds(secondsBetweenDownloads);
  }
}

// The address comes from outside. The client speaks only http and https, and limits the answer's size and its time.
Routine GamePushCtrl::DownloadImage(std::string url, Callback<const Picture&> callback) {
  if (url.empty()) co_return;
  const http::Transfer transfer = http::Send({url});
  co_await transfer;

  std::string error = transfer.Result().error;
  if (error.empty()) {
    // When this fails, the entry keeps its empty picture and is passed over in the rotation.
    if (auto bitmap = Bitmap::Decode(transfer.Result().body)) {
      callback(Sprite::FromBitmap(std::move(*bitmap)));
    } else {
      error = "The answer is not a picture";
    }
  }
  if (!error.empty()) log::Warning("GamePushCtrl, 互推图片下载失败 " + error);
  log::Warning("GamePushCtrl, 互推图片已经下载结束了 " + error);
}

Routine GamePushCtrl::WaitEnterTheGameAndCheckCrossInfo() {
  co_await Until([] { return bool(GameDefine::p_Control); });
  // Waits one turn at least, and goes on waiting for as long as no picture has arrived.
  do {
    co_await Seconds(turnSeconds);
  } while (std::ranges::none_of(allCrossInfo, [](const Promotion& one) { return bool(one.second.texture); }));
  StartRoutine(PushAdSwitch());
}

Routine GamePushCtrl::PushAdSwitch() {
  for (size_t turn = 0;; turn = (turn + 1) % allCrossInfo.size()) {
    if (const auto& [promotion, image] = allCrossInfo[turn]; image.texture) {
      // Must be set before CrossAction, which reads it to know whose showing to report.
      onShowCross = promotion;
      (image.imageType == iconType ? OnShowAD2Icon : OnShowAD2Pic)(image.texture);
      CrossAction(CrossActionType::Show);
    }
    // An entry without a picture still uses up its five seconds; the previous promotion stays on
    // show and keeps receiving the clicks.
    co_await Seconds(turnSeconds);
  }
}

void GamePushCtrl::CrossAction(CrossActionType actionType) const {
  if (onShowCross) VemloSdk::Instance().CrossAction(actionType, *onShowCross, "in_game_ad_panel");
}
