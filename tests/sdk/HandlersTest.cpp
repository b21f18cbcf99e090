#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "sdk/ads/VemloADListener.h"
#include "sdk/handlers/ActionHandler.h"
#include "sdk/handlers/GetCacheSizeResultHandler.h"

namespace {

using namespace Vemlo;
using testing::ElementsAre;

TEST(SdkHandlers, AOneShotHandlerRunsOnceEvenFromInsideItself) {
  std::vector<std::string> heard;
  ActionHandler<std::string> handler([&](const std::string& text) {
    heard.push_back(text);
    if (heard.size() == 1) handler.Invoke("from inside", true);
  });
  handler.Invoke("a", true);
  handler.Invoke("", true);
  EXPECT_THAT(heard, ElementsAre("a"));
}

TEST(SdkHandlers, AnsweringAnOlderRequestLeavesTheNewerPending) {
  using Handler = GetCacheSizeResultHandler;
  std::vector<int64_t> sizes;
  const auto note = [&](int64_t size) { sizes.push_back(size); };
  EXPECT_EQ(CallBackHandler::Create<Handler>(note).GetCallBackID(), 1);
  EXPECT_EQ(CallBackHandler::Create<Handler>(note).GetCallBackID(), 2);
  CallBackHandler::Create<Handler>(note);

  for (const int64_t id : {5, 1, 1, 2}) CallBackHandler::Run(id, Handler::ResultData{id * 10});
  EXPECT_THROW(CallBackHandler::Run(3, "no size"), std::bad_any_cast);
  EXPECT_THAT(sizes, ElementsAre(10, 20));
}

TEST(SdkHandlers, ASubscribersErrorEndsTheAdEventAndReachesTheChannel) {
  std::vector<int> heard;
  ADResultHandler& hub = VemloADListener::InterHandler;
  hub.OnAdClosed.Add([&] { heard.push_back(1); });
  hub.OnAdClosed.Add([] { throw engine::Error("broken subscriber"); });
  hub.OnAdClosed.Add([&] { heard.push_back(3); });

  hub.InvokeOnShowSuccess();
  EXPECT_THROW(hub.InvokeOnAdClosed(), engine::Error);
  EXPECT_THAT(heard, ElementsAre(1));
}

}  // namespace
