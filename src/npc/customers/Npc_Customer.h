#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "shopfloor/checkout/ICheckoutCustomer.h"

class Npc_Behaviour;
class ProductItem;
class RackItem;
class RackLayout;

// The role of a shopper, who comes in, takes a few goods off the racks, queues, pays and leaves. Each frame that the
// body stands still, the state says what to do next; while it pays, the checkout moves the state on. From its first
// goods until the sale it is in the save.
class Npc_Customer : public engine::Component, public ICheckoutCustomer {
 public:
  // Saves hold the names.
  enum class E_NpcInShopBehaviourState {
    Null = -1,         // has paid
    准备入店,          // about to enter
    抉择选购商品,      // choosing goods
    正在货架前,        // on the way to a rack
    正在取货,          // taking goods
    游荡,              // wandering while the queue is full
    去排队,            // queueing
    排队闲聊,          // chatting in the queue
    开始结算,          // has reached the counter
    等待货物滴滴完成,  // waiting for the goods to be scanned
    离开店铺,          // leaving
    等待收取支付手段,  // holding out the payment
    等待完成结算,      // waiting for the sale to complete
  };

  void Describe(engine::Fields& fields) override;

  void Initialization(Npc_Behaviour& behaviour);
  // Comes back with the outfit and goods of its record. With nothing to pay for it is removed; a damaged list of goods
  // throws, and leaves it those before the damage.
  void LoadSaveCustomerData();

  const std::string& ID() const;
  E_NpcInShopBehaviourState State() const { return myState; }
  // Scanned goods read as absent.
  const std::vector<engine::Handle<ProductItem>>& OnBuyGoods() const { return onBuyGoods; }

  void SwitchSettlementState(int state) override;
  void PlayReactionAni(float reactionType) override;

  // Reports this customer's way to the counter to analytics.
  engine::Routine TrackCustomerBehaviorCoroutine();

 private:
  using enum E_NpcInShopBehaviourState;

  void OnUpdate() override;

  // Shopping
  void EnterTheShop();
  void GetBasketModel();
  void ShowBasket();
  engine::SceneObject& BasketFilling() const { return basket->Child(0).Child(0); }
  void DoINeedGoods();
  engine::Routine TakeGoodsProcess();
  std::vector<engine::Handle<ProductItem>> TakeFromTargetRack();
  bool HasReasonToStay() const;
  // On the level, as its walk leaves it.
  bool IsNear(engine::Vec3 place, float distance) const;
  void NeedLeave(bool isNotBuy);
  void OnLeaveOfTheShop();
  void LeaveInShopCount();
  static void SdkReport(const std::string& step);

  // Queueing and paying
  void InQueue();
  void Chat();
  void Wandering();
  void ScheduleWaitStateSleep();
  void WaitStateSleep();
  engine::Routine FaceToCounterProcess();
  void GetPayMentObj();

  // The record
  void SaveCustomerData() const;
  void DeleteSaveCustomerData() const;
  void LoadGoods(const std::string& text);
  void GetGoodsByLoadData(ProductItem& product);
  void Discard();

  engine::Handle<Npc_Behaviour> myBrain;
  engine::Handle<engine::SceneObject> myHandL, myHandR;
  engine::Handle<engine::SceneObject> basket, bag, payment;

  E_NpcInShopBehaviourState myState = 准备入店;
  bool isCountedInShop = true;
  int needBuyCount = -1;
  int retryBuyCount = 0;
  std::vector<engine::Handle<ProductItem>> onBuyGoods;
  engine::Handle<RackLayout> rl_TargetRack;
  engine::Handle<RackItem> wanderingTarget;
  bool isWandering = false;
  engine::Handle<engine::SceneObject> queuePosTf;
};
