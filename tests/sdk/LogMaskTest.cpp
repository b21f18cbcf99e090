#include <gmock/gmock.h>

#include "sdk/LogMask.h"

namespace {

using Vemlo::logmask::Masked;

TEST(LogMask, HidesSecretsByTheirNamesAndEveryQueryValueButKeepsTheShapeOfTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      // Addresses keep their scheme, host, port, path and the names of their query's members.
      {"url:https://shop.example/api/v1?token=s3cret&page=2 header:[]",
       "url:https://shop.example/api/v1?token=***&page=*** header:[]"},
      {"https://ann:s3cret@shop.example:8080/a?s3cret&=s3cret#s3cret", "https://***@shop.example:8080/a?***&=***#***"},
      {"http://127.0.0.1:9/json?ip=1.2.3.4", "http://127.0.0.1:9/json?ip=***"},
      {"https://cdn.example/config", "https://cdn.example/config"},
      {R"({"adId":"https:\/\/ads.example\/c?sig=s3cret","n":1})",
       R"({"adId":"https:\/\/ads.example\/c?sig=***","n":1})"},
      // JSON members by name, whatever their value, also when the text is cut short.
      {R"({"userId":"u1","username":"店长","token":"s3cret"})", R"({"userId":"***","username":"***","token":"***"})"},
      {R"({"access_token": {"a":[1,"}"]}, "adType":"reward"})", R"({"access_token": "***", "adType":"reward"})"},
      {R"({"gaid":12345,"level":3,"clientIp":"1.2.3.4"})", R"({"gaid":"***","level":3,"clientIp":"***"})"},
      {R"({"Authorization":"Bearer s3cret","Content-Type":"text/plain"})",
       R"({"Authorization":"***","Content-Type":"text/plain"})"},
      {R"({"data":"{\"player_id\":\"p1\",\"player_name\":\"Ann\"}","code":"2001"})",
       R"({"data":"{\"player_id\":\"***\",\"player_name\":\"***\"}","code":"2001"})"},
      {R"((64 bytes) {"eventType":"onAdShow","password":"s3c)",
       R"((64 bytes) {"eventType":"onAdShow","password":"***")"},
      // name=value in plain text, as in a line of the channel's or in Java's way of writing a map.
      {"google login success uid=u1, name=Ann", "google login success uid=***, name=Ann"},
      {"{packName=base, X-Api-Key=s3cret; status=4}", "{packName=base, X-Api-Key=***; status=4}"},
      // What is no secret stays as it is.
      {R"(OnAdResult (57 bytes) {"eventType":"onAdShow","adType":"reward","adId":"home"})",
       R"(OnAdResult (57 bytes) {"eventType":"onAdShow","adType":"reward","adId":"home"})"},
      {"Call methodName:track param1:商店 uidless", "Call methodName:track param1:商店 uidless"},
  };
  for (const auto& [line, masked] : cases) EXPECT_EQ(Masked(line), masked) << line;
}

}  // namespace
