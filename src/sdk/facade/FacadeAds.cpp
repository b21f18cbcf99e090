/*
 * Remembers the callbacks of the latest video and interstitial requests while passing them on, so
 * a channel may either call them itself or report through OnRewardVideoCallBack and
 * OnExtraCallBack. It also turns the nine pivots into coordinates.
 */
#include "sdk/facade/FacadeAds.h"

namespace Vemlo {

void FacadeAds::ShowVideo(const std::string& sceneName, Action success, Action fail) {
  // Stored before forwarding, since the channel may report inside the call.
  videoSuccess = success;
  videoFail = fail;
  Forward(&BaseSdk::ShowVideo, sceneName, success, fail);
}

void FacadeAds::ShowInters(const std::string& sceneName, Action onClose) {
  intersClose = onClose;
  Forward(&BaseSdk::ShowInters, sceneName, onClose);
}

void FacadeAds::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
  // The same slot as ShowInters uses, so a later request of either kind replaces it.
  intersClose = onClose;
  Forward(&BaseSdk::ShowInterstitial, sceneName, onShow, onClose);
}

void FacadeAds::OnRewardVideoCallBack(bool success) { success ? InvokeVideoSuccess() : InvokeVideoFail(); }

void FacadeAds::InvokeVideoSuccess() {
  // The request's own callback runs before the event's listeners.
  videoSuccess();
  OnVideoRewardSuccessEvent();
}

void FacadeAds::OnExtraCallBack(CallBackCode code, const std::string& /*data*/) {
  if (code == CallBackCode::IntersOnClose) intersClose();
}

bool FacadeAds::HasVideo() {
  engine::log::Info("[SDK调用成功] HasVideo 已过时 请改用 GetVideoFlag");
  return GetVideoFlag();
}

bool FacadeAds::HasInters() {
  engine::log::Info("[SDK调用成功] HasInters 已过时 请改用 GetIntersFlag");
  return GetIntersFlag();
}

bool FacadeAds::HasBigNative() {
  engine::log::Info("[SDK调用成功] HasBigNative 已过时,请改用GetBigNativeFlag");
  return GetBigNativeFlag();
}

void FacadeAds::ShowCustomAdPos(const std::string& sceneId, PivotType pivot, float x, float y) {
  const int index = static_cast<int>(pivot);
  // A number cast to PivotType can be out of range, and would give a point off the grid.
  if (pivot < PivotType::UpperLeft || pivot > PivotType::BottomRight) {
    throw engine::Error(fmt::format("未处理的类型:{}", index));
  }
  // The pivots are a grid of three by three, row by row from the top.
  const engine::Vec2 point = engine::Vec2(index % 3, index / 3) * 0.5f;
  // MiddleRight is 5: column 5 % 3 = 2 and row 5 / 3 = 1, so its point is (1, 0.5).
  ShowCustomAdPos(sceneId, point.x, point.y, x, y);
}

}  // namespace Vemlo
