#pragma once

#include <deque>

#include "ui/framework/BaseUI.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// Sets the selling price of one kind of goods; the event SetValueInfo says which. Up to about twice the purchase price
// is free, and each further step costs energy.
//
// Once it shows some goods it keeps to them until it is closed: a request for other goods waits for its turn.
class UI_SetValue : public BaseUI {
 public:
  // What going from `nowPrice` to `price` costs, for goods that are bought at `originPrice`.
  static int EnergyCost(float originPrice, float nowPrice, float price);

  // For goods that the shop asks the player to price. The screen opens for them when the player is free: no other
  // screen is up and no payment is being taken. Requests wait in turn, one for each kind of goods, and one lapses
  // when a price is confirmed for its goods in the meantime.
  static void AskForPrice(int goodsId);

  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::SetValue); }
  void UIInit() override;
  void ShowUI() override;
  void HideUI() override;
  void AddMessageListener() override;
  // 1 shows the pointing hand.
  bool SetTutorialStepBehaviour(int handleID) override;
  // Whether any price has been submitted in this run.
  bool CheckTutorialStep(int /*handleID*/) override { return hasSet; }

 private:
  void SetInfo(int goodsId);
  void WaitForTurn(int goodsId);
  void ShowWaitingRequest();
  static bool PlayerIsFree();
  void OnSliderSetPrice(float value);
  void AddPrices() { StepPrice(0.01f); }
  void MinPrices() { StepPrice(-0.01f); }
  void StepPrice(float step);
  void SubmitPrice();

  engine::Handle<engine::SceneObject> rt_hand;
  engine::Handle<engine::Slider> s_Price;
  engine::Handle<engine::Text> t_NeedSanCount;
  std::vector<engine::Handle<engine::Text>> allLocalizeStrings;

  int ID = 0;
  bool showsGoods = false;  // ID's price is on the screen, which has not been closed since.
  std::deque<int> waiting;  // Goods, oldest request first.
  float f_OriginPrice = 0;
  float f_NowPrice = 0;
  int i_NeedSanCost = 0;
  bool onLoadData = false;
  bool hasSet = false;
  double nextStepTime = 0;
  double nextSoundTime = 0;
};
