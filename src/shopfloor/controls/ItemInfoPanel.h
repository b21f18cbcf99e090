#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BaseItem;

// The card with the name, picture and count of the item under the gaze. Its first child holds the picture.
class ItemInfoPanel final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  // An item without a name hides it.
  void ShowItemInfo(const BaseItem& item);
  void Hide() { Object().SetActive(false); }

 private:
  engine::Handle<engine::Image> infoLogo;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> countText;
};
