#pragma once

#include "sdk/facade/ChannelLink.h"

namespace Vemlo {

// The facade's sharing, screen recording, club and rankings.
class FacadeSocial : protected virtual ChannelLink {
 public:
  // Sharing

  void Share(Action success, Answer<int, std::string> fail) { Share({}, success, fail); }
  void Share(const VemloJsonObject& dictionary, Action success, Answer<int, std::string> fail) {
    Forward(&BaseSdk::Share, dictionary, success, fail);
  }
  void ShareApp(const std::string& title, const std::string& imageUrl, Action success) {
    ShareApp(title, imageUrl, "", success);
  }
  void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId, Action result) {
    Forward(&BaseSdk::ShareApp, title, imageUrl, imageUrlId, result);
  }
  void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
    Forward(&BaseSdk::SetShareStyle, title, imageUrl, imageUrlId);
  }
  void ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                         const std::string& query, Action success) {
    Forward(&BaseSdk::ShareAppWithQuery, title, imageUrl, imageUrlId, query, success);
  }
  void ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                        const std::string& taskId, const std::string& ext, Action success) {
    Forward(&BaseSdk::ShareAppWithTask, title, imageUrl, imageUrlId, taskId, ext, success);
  }
  void UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext, Action success,
                       Failure fail) {
    ChannelOrBase().UploadShareTask(taskId, fromUid, ext, success, fail);
  }
  void GetShareTaskDetail(const std::string& taskId, Answer<std::vector<ShareTaskDetailInfo>> success, Failure fail) {
    ChannelOrBase().GetShareTaskDetail(taskId, success, fail);
  }

  // Screen recording

  bool CanRecord() { return Forward(&BaseSdk::CanRecord); }
  bool StartRecord() { return Forward(&BaseSdk::StartRecord); }
  bool StopRecord() { return !sdk || sdk->StopRecord(); }
  float GetRecordDuration() { return Forward(&BaseSdk::GetRecordDuration); }
  bool CanShareRecord() { return Forward(&BaseSdk::CanShareRecord); }
  void ShareRecord(Action success, Failure fail, Action cancel, const std::string& title,
                   const std::vector<std::string>& topics) {
    Forward(&BaseSdk::ShareRecord, success, fail, cancel, title, topics);
  }
  void ClearRecord() { Forward(&BaseSdk::ClearRecord); }
  static inline engine::Event<> OnRecordCompleteEvent;

  // The game's club

  // Never null.
  std::unique_ptr<IWeChatClubBtn> CreateWeChatClubButton(int left, int top, int width, int height,
                                                         const std::string& imageUrl);
  void GetWeChatClubData(const ClubDataTypes& dataTypeList,
                         Answer<std::optional<std::vector<GameClubDataByType>>> success, Failure fail) {
    ChannelOrBase().GetWeChatClubData(dataTypeList, success, fail);
  }
  void GetWeChatClubDataJoinTime(Answer<int64_t> success, Failure fail) { GetClubValue(joinTime, success, fail); }
  void GetWeChatClubDataPostLikeNumber(Answer<int64_t> success, Failure fail) {
    GetClubValue(postsLiked, success, fail);
  }
  void GetWeChatClubDataPostPublishNumber(Answer<int64_t> success, Failure fail) {
    GetClubValue(postsPublished, success, fail);
  }

  // Rankings of players

  void GetRankData(const RankData& rankData, Answer<std::vector<RankResponseInfo>> success, Failure fail) {
    Forward(&BaseSdk::GetRankData, rankData, success, fail);
  }
  void UploadUserRankData(const UpScore& upScore, Action success, Failure fail) {
    Forward(&BaseSdk::UploadUserRankData, upScore, success, fail);
  }
  static std::vector<RankResponseInfo> ConvertToRankData(std::vector<RankResponseInfo> ranks) { return ranks; }
  void SetImRankData(const ImRankData& imRankData, Answer<bool, std::string> action) {
    ChannelOrBase().SetImRankData(imRankData, action);
  }
  void ShowImRankList(const ImRankListInfo& imRankListInfo, Answer<bool, std::string> action) {
    ChannelOrBase().ShowImRankList(imRankListInfo, action);
  }

  // Rankings of videos

  bool CanShareVideoToRank() { return Forward(&BaseSdk::CanShareVideoToRank); }
  void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                        const std::vector<std::string>& topics, Answer<ShareAppSuccessResult> success, Failure fail,
                        Action cancel) {
    Forward(&BaseSdk::ShareVideoToRank, title, desc, tag, topics, success, fail, cancel);
  }
  void RequestVideoLikeRank(const std::string& tag, Answer<VemloHttpModel::VideoRankRsp> success, Failure fail,
                            int numOfTop, RankType rankType, bool showToast) {
    Forward(&BaseSdk::RequestVideoLikeRank, tag, success, fail, numOfTop, rankType, showToast);
  }
  void RequestVideoTimeRank(const std::string& tag, Answer<VemloHttpModel::VideoRankRsp> success, Failure fail,
                            int numOfTop, bool showToast) {
    Forward(&BaseSdk::RequestVideoTimeRank, tag, success, fail, numOfTop, showToast);
  }
  void NavigateToVideoView(const std::string& videoId, Action success, Action fail, Action complete) {
    Forward(&BaseSdk::NavigateToVideoView, videoId, success, fail, complete);
  }

 private:
  enum ClubDataType : int64_t { joinTime = 1, postsLiked = 4, postsPublished = 6 };

  void GetClubValue(ClubDataType type, Answer<int64_t> success, Failure fail);
};

}  // namespace Vemlo
