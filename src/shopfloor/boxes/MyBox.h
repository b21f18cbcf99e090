#pragma once

#include "engine/physics/Volume.h"
#include "foundation/player/PlayerRecords.h"
#include "shopfloor/items/BaseItem.h"

namespace engine {
class Animation;
class Collider;
class Image;
class RigidBody;
}  // namespace engine

class RackLayout;
class SortItem;
class TrashCan;

// A box of delivered goods: a crate, which is always open, or a carton. The player or the porter picks it up, points it
// at a rack layer and unloads it one by one, and at last drops it into the trash can.
class MyBox : public BaseItem {
 public:
  void Describe(engine::Fields& fields) override;

  // For the box manager, once. A goods id below 0 makes an empty box.
  void Fill(int goodsId, int count);
  CaseData ToCaseData() const;

  int GoodsId() const { return thisID; }
  E_BoxType BoxType() const { return boxType; }
  bool IsOPen() const { return boxType == E_BoxType::木架箱 || isOPen; }
  // The kind of rack that takes its goods; none when it is empty.
  E_StorageType CanInRackType() const;
  bool HasBeTake() const { return onHandFlag; }
  // On its way into the trash can, and no longer to be had.
  bool IsDiscarded() const { return discarded; }
  // The solid box, as it lies now.
  engine::Volume BodyVolume() const;

  // What the held box points at.
  engine::Handle<RackLayout> TargetStorage() const { return targetStorage; }
  void SetTargetStorage(engine::Handle<RackLayout> layer);
  void SetTargetTrashCan(engine::Handle<TrashCan> can) { targetTrashCan = can; }

  void OnLookMe(PBehaviour& looker) override;
  // Takes it; or in the hand unloads, bins or throws it. A held button repeats this in every frame.
  void OnHandleByPlayer(PBehaviour& handler) override;
  void OnLongPressHandleByPlayer(PBehaviour& handler) override { OnHandleByPlayer(handler); }

  // The porter has made it its child, and this brings it to `handPos`.
  virtual void BeTakeByRemover(engine::Vec3 handPos);
  // Opens or closes a carton, unless its flaps are still moving.
  void SwitchBox();
  // Moves one of its goods onto the target layer. A refusal is told to the player who holds the box.
  bool UpGoods();
  void GoToTrashBox(bool playAudio, engine::Callback<> call = nullptr);
  bool BeThrow();
  void BePutDown();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void EyeLineColliderInit(bool /*isTrigger*/) override {}
  virtual void SetLocalizationData(const std::string& key);

 private:
  void AddGoods(int count);
  void BeTakeByPlayer(PBehaviour& taker);
  void BeTakeProcess(engine::Vec3 handPos);
  void SetOpen(bool open);
  // The key of the tip that says why the target layer takes nothing from this box, or empty.
  std::string_view HandOverOne();
  void OnEmptied() const;
  void AutoGoToTrashBox();
  // The tips and the layer's outline are for the player's eyes, not for the porter's work with a box that the player
  // once looked at: they would tell of a layer filled behind the player's back, and outline it for the rest of the day.
  bool InPlayersHands() const;

  int thisID = -1;
  E_BoxType boxType = E_BoxType::木架箱;
  engine::Handle<SortItem> itemPosManager;
  engine::Handle<engine::RigidBody> boxRig;
  engine::Handle<engine::Collider> modelCollider;
  engine::Handle<engine::Animation> ani_Box;
  std::vector<engine::Handle<engine::Image>> stickers;  // They show what a closed carton holds.

  bool onHandFlag = false;
  bool isOPen = false;
  bool discarded = false;
  bool _onUpGoodsSleep = false;
  engine::Handle<RackLayout> targetStorage;
  engine::Handle<TrashCan> targetTrashCan;
  engine::Handle<PBehaviour> player;  // The first that looked at it.
};
