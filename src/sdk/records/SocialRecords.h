/*
 * Holds the records of rankings, game clubs, sharing and video lists, converted to JSON by the
 * names in each Describe. Two of them also act: ShareAppSuccessResult looks up a video id in the
 * answer it keeps, and VideoRankItem opens its video through the SDK. The same notion can have
 * different types from record to record, so check the field before copying between them.
 */
#pragma once

#include "sdk/Callbacks.h"
#include "sdk/VemloJson.h"

// Rankings, clubs and sharing on the mini-game channels.
namespace Vemlo {

struct RankData {
  void Describe(engine::JsonFields& json) {
    json("rankId", rankId)("rankCategory", rankCategory)("groupId", groupId)("maxRank", maxRank);
  }

  std::string rankId;
  std::string rankCategory;
  std::string groupId;
  int maxRank = 0;
};

// Adds nothing to RankData and inherits its Describe, so the JSON is the same, while the compiler
// still tells the two types apart.
struct RankingInfo : RankData {};

struct RankResponseInfo {
  void Describe(engine::JsonFields& json) { json("userId", userId)("score", score)("rankId", rankId)("extra", extra); }

  std::string userId;
  // Text here, though UpScore sends its score as an int, so it has to be parsed before the two are
  // compared.
  std::string score;
  std::string rankId;
  std::string extra;
};

struct UpScore {
  void Describe(engine::JsonFields& json) {
    json("rankId", rankId)("rankCategory", rankCategory)("groupId", groupId)("score", score)("extra", extra);
  }

  std::string rankId;
  std::string rankCategory;
  std::string groupId;
  int score = 0;
  std::string extra;
};

struct ImRankData {
  void Describe(engine::JsonFields& json) {
    json("dataType", dataType)("value", value)("priority", priority)("zoneId", zoneId)("extra", extra);
  }

  int dataType = 0;
  // Text, so that it can hold more than numbers; `dataType` travels beside it as a number.
  std::string value;
  int priority = 0;
  std::string zoneId;
  std::string extra;
};

struct ImRankListInfo {
  void Describe(engine::JsonFields& json) {
    json("rankType", rankType)("dataType", dataType)("relationType", relationType)("suffix", suffix);
    json("rankTitle", rankTitle)("zoneId", zoneId);
  }

  std::string rankType;
  int dataType = 0;
  std::string relationType;
  std::string suffix;
  std::string rankTitle;
  std::string zoneId;
};

// Unlike in ImRankData, the value is a 64-bit number here.
struct GameClubDataByType {
  void Describe(engine::JsonFields& json) { json("dataType", dataType)("value", value); }

  int64_t dataType = 0;
  int64_t value = 0;
};

struct ShareTaskDetailInfo {
  void Describe(engine::JsonFields& json) { json("uid", uid)("ext", ext); }

  std::string uid;
  std::string ext;
};

struct ShareAppSuccessResult {
  // Empty when there is none.
  std::string GetVideoId() const;
  // Puts the kept object under "Data", so the JSON is {"Data": {...}} and not the bare object.
  void Describe(engine::JsonFields& json) { json("Data", Data); }

  // Kept whole, so that other entries than the video id remain available; GetVideoId searches it
  // anew at each call.
  VemloJsonObject Data;
};

namespace VemloHttpModel {

struct VideoRankItem {
  // Uses videoId alone, so an item needs no other field filled in to open its video.
  void NavigateToVideoView(Action success, Action fail, Action complete) const;
  void Describe(engine::JsonFields& json) {
    json("videoId", videoId)("diggCount", diggCount)("coverUrl", coverUrl)("source", source);
    json("userName", userName)("rank", rank)("videoTag", videoTag);
  }

  std::string videoId;
  // Text, unlike `rank`, so sorting by it as it stands would put "10" before "9".
  std::string diggCount;
  std::string coverUrl;
  std::string source;
  std::string userName;
  int rank = 0;
  std::string videoTag;
};

struct VideoRankRsp {
  // Refers into this record, so copy the list if it has to outlive the answer. It is returned
  // whatever `code` says.
  const std::vector<VideoRankItem>& GetRankData() const { return data; }
  void Describe(engine::JsonFields& json) { json("code", code)("codeMsg", codeMsg)("data", data); }

  int code = 0;
  std::string codeMsg;
  std::vector<VideoRankItem> data;
};

}  // namespace VemloHttpModel
}  // namespace Vemlo
