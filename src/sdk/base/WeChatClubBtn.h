#pragma once

#include <string>

namespace Vemlo {

// The platform's own button that leads to the game's club.
class IWeChatClubBtn {
 public:
  virtual ~IWeChatClubBtn() = default;

  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

// The button of a channel that has no club.
class SimpleWeChatClubBtn final : public IWeChatClubBtn {
 public:
  void Hide() override {}
  void Show() override {}
  void Destroy() override {}
  void SetShareStyle(const std::string& /*title*/, const std::string& /*imageUrl*/, const std::string& /*imageUrlId*/) {
  }
};

}  // namespace Vemlo
