#include "sdk/facade/FacadeSocial.h"

#include <algorithm>

namespace Vemlo {

std::unique_ptr<IWeChatClubBtn> FacadeSocial::CreateWeChatClubButton(int left, int top, int width, int height,
                                                                     const std::string& imageUrl) {
  if (auto button = Forward(&BaseSdk::CreateWeChatClubButton, left, top, width, height, imageUrl)) return button;
  return std::make_unique<SimpleWeChatClubBtn>();
}

void FacadeSocial::GetClubValue(ClubDataType type, Answer<int64_t> success, Failure fail) {
  const auto onAnswer = [=](const std::optional<std::vector<GameClubDataByType>>& list) {
    if (!list) return fail("返回数据为null");
    const auto found = std::ranges::find(*list, static_cast<int64_t>(type), &GameClubDataByType::dataType);
    if (found == list->end()) return fail("找不到匹配数据");
    success(found->value);
  };
  GetWeChatClubData({{type, ""}}, onAnswer, fail);
}

}  // namespace Vemlo
