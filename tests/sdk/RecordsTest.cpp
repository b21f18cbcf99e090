#include <gmock/gmock.h>

#include "sdk/records/DeviceRecords.h"
#include "sdk/records/H5Audio.h"
#include "sdk/records/PlatformApiRecords.h"
#include "sdk/records/ScriptBridgeRecords.h"
#include "sdk/records/SocialRecords.h"

namespace {

using namespace Vemlo;
using VemloJson::FromJson;

TEST(SdkRecords, AwkwardMembersKeepTheirWireNames) {
  const std::string post =
      R"({"success":false,"succesResult":{"data":"d","header":{"A":"b"},"statusCode":200},"errResult":{"errMsg":"m","errno":7}})";
  EXPECT_EQ(ToVemloJson(FromJson<HttpPostRsp>(post)), post);
  EXPECT_THAT(ToVemloJson(FromJson<DeviceInfo>(R"({"gaid":"x"})")), testing::StartsWith(R"({"GAID":"","gaid":"x",)"));
  EXPECT_EQ(ToVemloJson(H5AudioActionData{H5AudioActionType::Seek, 1.5}), R"({"ActionType":4,"Param":1.5})");
}

TEST(SdkRecords, AVideoIdIsTextWhateverItWasSentAs) {
  EXPECT_EQ(FromJson<ShareAppSuccessResult>(R"({"Data":{"videoId":42}})").GetVideoId(), "42");
  EXPECT_EQ(ShareAppSuccessResult().GetVideoId(), "");
}

TEST(SdkRecords, EnvelopesTrustOnlyAnExactSuccess) {
  const auto answer = FromJson<InitSdkRsp>(R"({"ret":"ok","result":{"ret":"OK"}})");
  EXPECT_TRUE(answer.IsOK());
  EXPECT_FALSE(answer.result->IsOK());

  const std::string body = R"({"user_id":5})";
  EXPECT_EQ(TOVApiResponse<>({body, {}, 200}).ToResponse<TOV::Model::User>().Body.user_id, 5);
  EXPECT_EQ(TOVApiResponse<>({body, {}, 201}).ToResponse<TOV::Model::User>().Body.user_id, 0);
}

TEST(SdkRecords, ASessionDeliversWhatItParsedOnlyWhenExecuted) {
  std::string name;
  SessionCallBackResult<TOVArchiveModel<MPushContent>> session(1, [&](const auto& answer) { name = answer.data.name; });
  session.Parser(R"({"ret":"ok","data":{"name":"n"}})");
  EXPECT_EQ(name, "");
  session.Execute();
  EXPECT_EQ(name, "n");
}

}  // namespace
