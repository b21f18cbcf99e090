#pragma once

#include "ui/framework/BaseUI.h"

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine
class INpcWorker;

// Hires an idle worker for some days. The salary is paid in money, and whatever it stays below the wage that the worker
// asks is paid in energy; a longer hire takes a share off both.
class UI_HireCashier : public BaseUI {
 public:
  struct Cost {
    int money = 0;
    int energy = 0;
  };
  struct Term {
    int days;
    int discount;  // In percent.
  };

  // In the order of their toggles.
  static constexpr Term terms[] = {{1, 0}, {7, 7}, {15, 15}, {30, 30}};

  static Cost CostOf(int baseWage, float salary, Term term);
  static int RandomWokerCost();

  void UiInfoInit() override { DeclareKeptAbove(E_UiId::HireWorker); }
  void UIInit() override;
  void AddMessageListener() override;

  // The worker who was chosen last still asks the same wage.
  void TakeWokerInfo(INpcWorker& woker);
  void OnToggleBeChoice(const engine::Toggle& selectedToggle);
  void OnSalarySliderChange(float value);
  void OnAddSubBtn(bool add);
  void OnOderBtn();

 private:
  void SetNpcWokerPositionName();
  void Decline();
  static void CanNotSuccessTextAni(engine::Text& text);

  engine::Handle<engine::Text> t_CashCount;
  engine::Handle<engine::Text> t_SanCount;
  engine::Handle<engine::Text> t_Salary;
  engine::Handle<engine::Text> ls_NpcPosition;
  engine::Handle<engine::SceneObject> rt_TextGroup;
  engine::Handle<engine::Slider> sliderCostValue;

  engine::Handle<INpcWorker> onChooseCashier;
  int onSetWokerCost = -1;  // The wage that the worker asks.
  Term term = terms[0];
  Cost cost;
};
