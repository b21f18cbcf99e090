#pragma once

#include "ui/framework/BaseUI.h"

namespace engine {
class ScrollView;
}

// The base of a list screen. It builds one row in each frame, so that opening a long list never stalls; leave the rows
// alone until HasInit.
class BaseScrollViewUI : public BaseUI {
 public:
  void ShowUI() override;

 protected:
  // The row template is the object of that name in the screen's scroll view.
  void ItemInit(std::string_view itemPrefabsName, int maxCount, engine::Callback<> onComplete);
  virtual void ItemInfoInit(engine::SceneObject& item, int infoIndex) { UpdateItemInfo(item, infoIndex); }
  virtual void UpdateItemInfo(engine::SceneObject& /*item*/, int /*infoIndex*/) {}
  void RefreshAllItemInfo();

  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::SceneObject> playerItemContent;

 private:
  engine::Routine BuildRows(engine::SceneObject& rowTemplate, int count, engine::Callback<> onComplete);
};
