/*
 * Reads the video id out of a share result, and opens a ranked video by passing its id to the SDK.
 */
#include "sdk/records/SocialRecords.h"

#include "sdk/VemloSdk.h"

namespace Vemlo {

std::string ShareAppSuccessResult::GetVideoId() const {
  const engine::JsonValue* id = Data.Find("videoId");
  // A missing key and a JSON null both give the empty text.
  return id && !id->IsNull() ? id->ToText() : "";
}

void VemloHttpModel::VideoRankItem::NavigateToVideoView(Action success, Action fail, Action complete) const {
  VemloSdk::Instance().NavigateToVideoView(videoId, success, fail, complete);
}

}  // namespace Vemlo
