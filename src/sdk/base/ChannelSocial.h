/*
 * Stands in for the social features of a channel that has none: sharing, recording, the club and
 * the rankings. Questions answer no and actions are noted in the log. Where the caller passed a
 * failure callback it is told that the feature is not supported, and where one callback serves
 * both outcomes it gets false and a text. Success callbacks are left alone, so the game never
 * rewards a share or a ranking that did not happen. Nothing is remembered between calls.
 */
#pragma once

#include "sdk/base/Defaults.h"
#include "sdk/base/WeChatClubBtn.h"
#include "sdk/records/SocialRecords.h"

namespace Vemlo {

enum class RankType { Month, Week };

// The kinds of club data that are asked for, each with its sub-key.
using ClubDataTypes = std::vector<std::pair<int64_t, std::string>>;

// A channel's sharing, screen recording, club and rankings. By default it has none of them.
class ChannelSocial {
 public:
  // Virtual for the same reason as in the other subject classes: a channel is owned and deleted
  // through BaseSdk.
  virtual ~ChannelSocial() = default;

  // Sharing

  virtual void Share(const VemloJsonObject& /*dictionary*/, Action /*success*/, Answer<int, std::string> fail) {
    // The failure takes a code and a text; here they are -1 and a message that sharing is not
    // supported.
    defaults::Fail(__func__, fail, -1, "不支持分享");
  }
  virtual void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                        Action /*result*/) {
    // `result` is not called, and there is no failure callback to use in its place. A game must
    // not hold up its flow until this share reports back.
    defaults::Nothing(__func__, title, imageUrl, imageUrlId);
  }
  virtual void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
    defaults::Nothing(__func__, title, imageUrl, imageUrlId);
  }
  virtual void ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                 const std::string& query, Action /*success*/) {
    // The query is logged with the rest, but `success` stays uncalled because nothing was shared.
    defaults::Nothing(__func__, title, imageUrl, imageUrlId, query);
  }
  virtual void ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                const std::string& taskId, const std::string& ext, Action /*success*/) {
    defaults::Nothing(__func__, title, imageUrl, imageUrlId, taskId, ext);
  }
  virtual void UploadShareTask(const std::string& /*taskId*/, const std::string& /*fromUid*/,
                               const std::string& /*ext*/, Action /*success*/, Failure fail) {
    // Unlike the share calls above, the task calls have a `fail`, so their callers do hear that
    // nothing was done.
    defaults::Fail(__func__, fail, defaults::notSupport);
  }
  virtual void GetShareTaskDetail(const std::string& /*taskId*/, Answer<std::vector<ShareTaskDetailInfo>> /*success*/,
                                  Failure fail) {
    defaults::Fail(__func__, fail, defaults::notSupport);
  }

  // Screen recording

  virtual bool CanRecord() { return defaults::No(__func__); }
  // False tells the caller that no recording began, so it should not show a running one or expect
  // a clip to share later.
  virtual bool StartRecord() { return defaults::No(__func__); }
  virtual bool StopRecord() { return defaults::No(__func__); }
  // Zero agrees with StartRecord, which never begins a recording here.
  virtual float GetRecordDuration() { return defaults::Result(__func__, 0.0f); }
  virtual bool CanShareRecord() { return defaults::No(__func__); }
  // Three outcomes are kept apart: shared, failed, and given up by the player. Lack of support is
  // a failure, so `cancel` is not called, and a game that stays silent on `cancel` can still tell
  // the player about this.
  virtual void ShareRecord(Action /*success*/, Failure fail, Action /*cancel*/, const std::string& /*title*/,
                           const std::vector<std::string>& /*topics*/) {
    defaults::Fail(__func__, fail, defaults::noSupport);
  }
  virtual void ClearRecord() { defaults::Nothing(__func__); }

  // The game's club

  virtual std::unique_ptr<IWeChatClubBtn> CreateWeChatClubButton(int left, int top, int width, int height,
                                                                 const std::string& imageUrl) {
    defaults::Nothing(__func__, left, top, width, height, imageUrl);
    return std::make_unique<SimpleWeChatClubBtn>();
  }
  // Success carries an optional list, so an override may succeed without a list at all, which is
  // not the same as an empty one. Callers must check that it is there before reading it.
  virtual void GetWeChatClubData(const ClubDataTypes& /*dataTypeList*/,
                                 Answer<std::optional<std::vector<GameClubDataByType>>> /*success*/, Failure fail) {
    defaults::Fail(__func__, fail, defaults::noSupport);
  }

  // Rankings of players

  virtual void GetRankData(const RankData& /*rankData*/, Answer<std::vector<RankResponseInfo>> /*success*/,
                           Failure fail) {
    defaults::Fail(__func__, fail, defaults::noSupport);
  }
  virtual void UploadUserRankData(const UpScore& /*upScore*/, Action /*success*/, Failure fail) {
    defaults::Fail(__func__, fail, defaults::noSupport);
  }
  // One callback reports both outcomes, with the flag first. A caller that ignores the flag would
  // take this default's false for a success.
  virtual void SetImRankData(const ImRankData& /*imRankData*/, Answer<bool, std::string> action) {
    defaults::Fail(__func__, action, false, "SetImRankData 空实现!");
  }
  virtual void ShowImRankList(const ImRankListInfo& /*imRankListInfo*/, Answer<bool, std::string> action) {
    // The same pattern as SetImRankData: false, and a text that names the method as an empty
    // implementation.
    defaults::Fail(__func__, action, false, "ShowImRankList 空实现!");
  }

  // Rankings of videos

  virtual bool CanShareVideoToRank() { return defaults::No(__func__); }
  virtual void ShareVideoToRank(const std::string& /*title*/, const std::string& /*desc*/, const std::string& /*tag*/,
                                const std::vector<std::string>& /*topics*/, Answer<ShareAppSuccessResult> /*success*/,
                                Failure fail, Action /*cancel*/) {
    // Neither `success` nor `cancel` runs, as in ShareRecord.
    defaults::Fail(__func__, fail, defaults::notSupport);
  }
  // Only this ranking is asked for by period, Month or Week; RequestVideoTimeRank takes no such
  // choice. `numOfTop` and `showToast` are for overrides and have no effect here.
  virtual void RequestVideoLikeRank(const std::string& /*tag*/, Answer<VemloHttpModel::VideoRankRsp> /*success*/,
                                    Failure fail, int /*numOfTop*/, RankType /*rankType*/, bool /*showToast*/) {
    defaults::Fail(__func__, fail, defaults::notSupport);
  }
  virtual void RequestVideoTimeRank(const std::string& /*tag*/, Answer<VemloHttpModel::VideoRankRsp> /*success*/,
                                    Failure fail, int /*numOfTop*/, bool /*showToast*/) {
    defaults::Fail(__func__, fail, defaults::notSupport);
  }
  virtual void NavigateToVideoView(const std::string& /*videoId*/, Action /*success*/, Action fail, Action complete) {
    defaults::Fail(__func__, fail);
    // `complete` comes last and regardless of the outcome, so a game can put there what must
    // happen either way, such as closing a waiting screen. An override has to call it after
    // `success` as well as after `fail`, or that work is never done.
    complete();
  }
};

}  // namespace Vemlo
