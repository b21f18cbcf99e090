#pragma once

#include "shopfloor/items/BaseTouchItem.h"

namespace engine {
class Image;
}

// The billboard in the shop. It shows the promotion whose turn it is, and reports a tap as a click on that one.
class AdPanelItem : public BaseTouchItem {
 public:
  void OnHandleByPlayer(PBehaviour& /*player*/) override { ReportClick("触发控制点击"); }
  void OnPointerClick(const engine::PointerData& /*pointer*/) override { ReportClick("触发直接点击"); }

  void SetShowIconAD(const engine::Asset<engine::Sprite>& image);
  void SetShowImageAD(const engine::Asset<engine::Sprite>& image);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void ReportClick(std::string_view logLine) const;

  engine::Handle<engine::SceneObject> canvas;
  engine::Handle<engine::Image> gameShowRawImage;
  engine::Handle<engine::Image> iconRawImage;
};
