#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

// What a person looks like: one of five palettes, a hair style, a body and perhaps the staff's uniform. The first three
// make the dressed id, "palette,hair,body", by which a saved person comes back the same.
class Npc_Dressed : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFieldsChanged() override;

  // A random outfit. Its id has a fourth part, "True" or "False" for the uniform.
  void PickDress(bool isWaiter);
  // Whatever the id lacks is drawn at random, and what is out of range is clamped.
  void PickDressByID(const std::string& id, bool isWaiter);
  static int TryParseWithFallback(const std::vector<std::string>& parts, int index, int minValue, int maxValue);
  void SetUniformColor(int colorID);

  const std::string& DressedID() const { return myDressedID; }

 protected:
  void OnCreate() override;

 private:
  using Palette = std::vector<engine::Asset<engine::Material>>;
  using Renderers = std::vector<engine::Handle<engine::MeshRenderer>>;

  // The head's material is the skin of the whole body.
  struct Body {
    void Describe(engine::Fields& fields);

    engine::Handle<engine::MeshRenderer> head;
    engine::Vec3 build{1};  // The figure's scale.
  };

  void Wear(int palette, int hair, int body, bool uniform);

  std::array<Palette, 5> myAllColor;  // Each lists hair, clothes, trousers and shoes.
  Palette myUniformColor;
  Renderers myHair;
  std::vector<Body> myHumanType;
  Renderers myPants, myCloth, myShoes, mySkin, myFacialHair;
  engine::Handle<engine::MeshRenderer> myUniform;
  engine::Handle<engine::SceneObject> figure;
  std::string firstOutfit = "0,0,0";  // Worn until another is picked.

  std::string myDressedID;
};
