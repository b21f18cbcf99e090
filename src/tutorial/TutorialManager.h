#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/config/SharedEnums.h"
#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"
#include "tutorial/TutorialState.h"
#include "tutorial/mask/GuideType.h"

class BaseUI;

// Leads a new player through the first days. It keeps the step and runs that step's handler, but most steps are
// advanced where the action that they teach happens. Every subsystem gates its features on the two queries.
class TutorialManager : public EngineSingleton<TutorialManager>, public ILoadDataOnLoadingScene {
 public:
  engine::Routine LoadDataAsync() override;

  E_TutorialState TutorialStep() const { return currentStep; }
  bool InTutorialState() const { return onTutorialState; }
  bool CheckInWhatState(E_TutorialState state) const { return onTutorialState && currentStep == state; }
  // True for every step once the tutorial is over.
  bool IsBeyondSomeState(E_TutorialState state) const { return !onTutorialState || state < currentStep; }
  // A cashier would keep the player from the counter, and so from its lessons, for days.
  bool AllowsCashier() const { return IsBeyondSomeState(E_TutorialState::结账两次); }
  // The energy that leaving this step pays, once.
  static int CheckCanGetSanByState(E_TutorialState state);

  // Leaves the current step, with its report, reward and event.
  void SetTutorialStep(E_TutorialState step);
  // For the place of an action: moves on only when the tutorial is at the step that teaches it.
  void Advance(E_TutorialState from, E_TutorialState to);

  void FinishTutorial();

  // Marks a box and walks the player to it. Forced, it leaves the box marked and the player unable to move.
  engine::Routine LetPlayer2TheBox(bool isForce);
  void SetTargetMarkOff() { SetLightOnTheLookTarget(false); }

  // Where the player is stood, along the target's own axes.
  enum class Side { MinusZ, PlusZ, MinusX, PlusX };

 private:
  using Routine = engine::Routine;

  void LoadData();
  void SaveData() const;
  static bool AddEnergyByTutorialState(E_TutorialState state);

  // The driver

  Routine TutorialProcess();
  Routine WaitForInitialization();
  Routine WaitForFindRoot();
  void StartStepHandler();
  Routine HandlerOf(E_TutorialState step);
  Routine RunHandler(E_TutorialState step);
  // Follows each handler. The driver then starts the handler of whatever the step has become.
  void MoveNextTutorial();
  std::function<bool()> Beyond(E_TutorialState step) const;

  // Screen targets

  static engine::Handle<BaseUI> GetUIScript(E_UiId uiId);
  engine::Handle<engine::RectTransform> GetUIElement(E_UiId uiId, std::string_view uiElementId);
  Routine WaitForElement(E_UiId uiId, std::string uiElementId);
  static bool IsShown(E_UiId uiId);
  bool IsElementShown(E_UiId uiId, std::string_view uiElementId);
  // The mask stays until it is hidden or points elsewhere.
  void GuideUIElement(E_UiId handleUIID, std::string_view uiElementID, E_GuideType guideType);
  static void HideMask();
  // Points at the function button whenever the gaze is on the target. Afterwards the player is free.
  Routine GuideMainFunctionBtn(engine::Handle<engine::SceneObject> target, std::function<bool()> isDone);
  // Points at whichever button opens the computer, until it is open.
  Routine Guide2Shop(bool isForce);

  // World targets

  Routine WaitFindTheLookObjByTag(std::string tag);
  Routine WaitFindTheLookObjByName(std::string objName);
  Routine FindTheLabel();
  void OnFindTheTarget(engine::Handle<engine::SceneObject> target);
  void SetLightOnTheLookTarget(bool isOn);
  void CloseAllHightLight();
  void PlaceArrow();
  void DetachArrow();
  // Each leg of the walk is a straight line, and takes half of `moveTime`.
  void LetPlayerMoveOnTarget(float moveTime, Side dis, float posOffset, bool needMoveToShopDoor);
  Routine WalkToMarkedBox(bool afterCanMove);
  Routine SetCamLook(float moveTime, float lookTime, bool afterCanMove, engine::Vec3 lookOffset = {});

  // Steps 1 to 9

  Routine HandleIntroduction();
  Routine HandlePopupGuide();
  Routine HandleCameraControl();
  Routine HandleMovementControl();
  Routine HandleBoxPickup();
  Routine HandlePutItem2Rack();
  Routine HandleBoxDisposal();
  Routine HandlePriceTagSetup();
  Routine GuidePricing();
  Routine HandleStoreOpeningGuide();

  // Steps 10 and 11

  Routine HandleHowToUseCashTable();
  Routine LeadToCounter();
  Routine HandleCashTowTimes();
  // From the goods on the counter to the next customer's.
  Routine GuideCardSale();
  Routine HandleClickProductsOnCashTable();
  // Hides the counter's ways out for as long as it runs, except while there is nobody to wait for.
  Routine KeepPlayerAtCounter();
  void ShowCounterButtons(bool shown);
  static void AllowCashAgain();

  // Steps 12 to 22

  Routine HandlePurchaseItems();
  Routine HandleItemDelivery();
  Routine HandleEndOfDay();
  Routine HandleFiveCheckouts();
  Routine HandleBuyLicense();
  Routine GuideToGoodsPermit();
  Routine HandleEnterRackPage();
  Routine HandleBuyNewRack();
  Routine HandleEnterShopSpaceExpendPage();
  Routine HandleShopSpaceExpend();
  // Points at the computer's toggle until its page is shown.
  Routine GuideToPage(std::string page, std::string toggle, E_GuideType guideType);
  void AdvanceOnPaying(bool (*isWanted)(E_GoodsType), E_TutorialState next);

  E_TutorialState currentStep = E_TutorialState::Null;
  bool onTutorialState = false;
  engine::RoutineHandle currentStepHandler;

  engine::Handle<engine::SceneObject> superMarketRoot;
  engine::Handle<engine::SceneObject> lookTarget;
  engine::Handle<engine::SceneObject> arrowObj;  // Lost when a box that it marks is destroyed.
  float arrowOffsetY = 0;                        // For the next target only.
  std::map<std::string, engine::Handle<engine::RectTransform>> hasGetUIElement;
};
