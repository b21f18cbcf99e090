/*
 * Dresses a person by three indices, for palette, hair and body, and keeps them as a text id.
 * PickDress draws them at random and PickDressByID reads them from an id; both end in Wear, which
 * paints the renderers, switches the models and rewrites myDressedID. OnFieldsChanged rejects
 * lists too short for that indexing.
 */
#include "npc/body/Npc_Dressed.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Parse.h"

using namespace engine;

ENGINE_COMPONENT(Npc_Dressed);

namespace {

enum PaletteEntry { hairEntry, clothesEntry, trousersEntry, shoesEntry, entryCount };
// partCount leaves out the uniform flag, so "2,0,1" and "2,0,1,True" both count as complete ids.
enum IdPart { palettePart, hairPart, bodyPart, partCount };

void Paint(const std::vector<Handle<MeshRenderer>>& renderers, const Asset<Material>& material) {
  for (const Handle<MeshRenderer>& renderer : renderers) renderer->SetMaterial(material);
}

}  // namespace

void Npc_Dressed::Body::Describe(Fields& fields) {
  fields("head", head);
  fields("build", build);
}

void Npc_Dressed::Describe(Fields& fields) {
  constexpr std::array paletteNames = {"myColor0", "myColor1", "myColor2", "myColor3", "myColor4"};
  for (size_t i = 0; i < myAllColor.size(); ++i) fields(paletteNames[i], myAllColor[i]);
  fields("myUniformColor", myUniformColor);
  fields("myHair", myHair);
  fields("myHumanType", myHumanType);
  fields("myPants", myPants);
  fields("myCloth", myCloth);
  fields("myShoes", myShoes);
  fields("mySkin", mySkin);
  fields("myFacialHair", myFacialHair);
  fields("myUniform", myUniform);
  fields("figure", figure);
  fields("firstOutfit", firstOutfit);
}

void Npc_Dressed::OnFieldsChanged() {
  const auto isShort = [](const Palette& palette) { return palette.size() < entryCount; };
  if (std::any_of(myAllColor.begin(), myAllColor.end(), isShort)) {
    throw Error("each palette needs materials for hair, clothes, trousers and shoes");
  }
  // With an empty list, PickDressByID would clamp to the range 0 to -1, which std::clamp does not
  // allow.
  if (myHair.empty() || myHumanType.empty()) throw Error("a person needs a hair model and a body model");
}

void Npc_Dressed::OnCreate() {
  // An outfit picked before creation stays. The uniform's present state is passed on, so the first
  // outfit does not switch it.
  if (myDressedID.empty()) PickDressByID(firstOutfit, myUniform->Object().IsActiveSelf());
}

void Npc_Dressed::PickDress(bool isWaiter) {
  const int palette = random::Index(myAllColor.size());
  const int hair = random::Index(myHair.size());
  const int body = random::Index(myHumanType.size());
  Wear(palette, hair, body, isWaiter);
  // Wear has just overwritten the id, so the flag has to be added after it, as in "2,0,1,True".
  myDressedID += isWaiter ? ",True" : ",False";
}

void Npc_Dressed::PickDressByID(const std::string& id, bool isWaiter) {
  const std::vector<std::string> parts = Split(id, ',');
  // Too few parts discard the whole id: "3,1" keeps neither its palette nor its hair.
  if (parts.size() < partCount) return PickDress(isWaiter);

  const auto choice = [&](IdPart part, const auto& choices) {
    // With five palettes, a first part of 9 becomes 4, the last index, while one that does not
    // parse is drawn at random.
    return TryParseWithFallback(parts, part, 0, static_cast<int>(choices.size()) - 1);
  };
  const int palette = choice(palettePart, myAllColor);
  const int hair = choice(hairPart, myHair);
  const int body = choice(bodyPart, myHumanType);
  Wear(palette, hair, body, isWaiter);
}

int Npc_Dressed::TryParseWithFallback(const std::vector<std::string>& parts, int index, int minValue, int maxValue) {
  const std::optional<int> value = index < std::ssize(parts) ? ParseInt(parts[index]) : std::nullopt;
  return value ? std::clamp(*value, minValue, maxValue) : random::IntBetween(minValue, maxValue);
}

void Npc_Dressed::SetUniformColor(int colorID) {
  // A colorID outside a filled list throws std::out_of_range; an empty list leaves the uniform's
  // material alone.
  if (!myUniformColor.empty()) myUniform->SetMaterial(myUniformColor.at(colorID));
}

void Npc_Dressed::Wear(int palette, int hair, int body, bool uniform) {
  const Palette& colors = myAllColor[palette];
  Paint(myHair, colors[hairEntry]);
  Paint(myFacialHair, colors[hairEntry]);
  Paint(myCloth, colors[clothesEntry]);
  Paint(myPants, colors[trousersEntry]);
  Paint(myShoes, colors[shoesEntry]);
  Paint(mySkin, myHumanType[body].head->GetMaterial());

  for (int i = 0; i < std::ssize(myHair); ++i) myHair[i]->Object().SetActive(i == hair);
  for (int i = 0; i < std::ssize(myHumanType); ++i) myHumanType[i].head->Object().SetActive(i == body);
  figure->SetLocalScale(myHumanType[body].build);
  myUniform->Object().SetActive(uniform);
  // These are the indices really worn, so a clamped or partly random choice is stored as it turned
  // out.
  myDressedID = fmt::format("{},{},{}", palette, hair, body);
}
