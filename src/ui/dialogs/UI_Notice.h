#pragma once

#include "ui/framework/BaseUI.h"

namespace engine {
class Text;
}

// Asks a question with yes and no. The event SetNoticeInfo gives it its text, and what yes is to do.
class UI_Notice : public BaseUI {
 public:
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::Notice); }
  void UIInit() override;
  void ShowUI() override;
  void AddMessageListener() override;

 private:
  void HandleShowNotice(const std::string& contentEntry, engine::Callback<> onPressYes);

  engine::Handle<engine::Text> ls_content;
  engine::Callback<> onYes;
};
