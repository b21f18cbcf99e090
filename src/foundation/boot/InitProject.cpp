/*
 * Takes the program from the boot scene to the game scene. OnCreate applies saved settings and
 * starts a routine that, a frame later, handles old data, creates the managers on one lasting
 * object, prepares sound and UI, and asks for the next scene. The order matters: sound and UI
 * set-up use managers created just before. Music and the HUD wait for the scene loader's callback.
 */
#include "foundation/boot/InitProject.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Template.h"
#include "engine/text/StringTables.h"
#include "foundation/GameTool.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/boot/SceneController.h"
#include "foundation/config/GameDefine.h"
#include "foundation/config/ResPath.h"
#include "foundation/debug/DebugShowManager.h"
#include "foundation/managers/ResourcesManager.h"
#include "foundation/saves/OldDataController.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(InitProject);

namespace {

// The managers, by the names that ENGINE_COMPONENT gave them. They are created in this order, and load in it.
constexpr std::string_view managerTypes[] = {
    "LoadManagerDateAsync", "CoroutineController",
    "ResourcesManager",     "LocalizationManager",
    "AudioManager",         "TimeManager",
    "TutorialManager",      "BoxManager",
    "GoodsDeliveryManager", "ProfitActivityController",
    "RemoteController",     "GameManager",
    "CineController",       "ActivityMgr",
    "GamePushCtrl",         "UIManager",
};

constexpr int bootFrameRate = 60;
constexpr int platformFrameRate = -1;
constexpr char shopMusic[] = "超市bgm";

void Log(std::string_view message) { GameTool::Log("InitProject", message); }

// The fallback stands in when no rate is saved: 60 during boot, then -1 from EnterGameScene.
void ApplySavedFrameRate(int fallback) {
  // The settings offer 30 and 60; no screen refreshes faster than this.
  constexpr int fastestScreen = 240;
  platform::SetTargetFrameRate(GameTool::GetIntWithin(GameDefine::SAVE_TARGET_FRAME_RATE_KEY_NAME, fallback,
                                                      {platformFrameRate, fastestScreen}));
}

SceneObject& CreateSingletonObjInGame() {
  SceneObject& root = SceneObject::Create(std::string(GameDefine::GAME_MANAGER_SINGLETON_OBJ_NAME));
  // The managers must outlive the boot scene, which EnterGameScene leaves.
  root.KeepAcrossScenes();
  return root;
}

// FindComponentType gives null for an unknown name, and the throw then reaches the catch in
// LoadManagerClass.
void AddManager(SceneObject& root, std::string_view type) {
  if (std::ranges::any_of(root.ComponentView(), [&](const auto& present) { return present->TypeName() == type; })) {
    log::Warning(fmt::format("Component already exists: {}", type));
  } else if (const ComponentMaker maker = FindComponentType(type)) {
    root.AddComponent(maker);
  } else {
    throw Error("There is no component of that name");
  }
}

void LoadManagerClass() {
  SceneObject& root = CreateSingletonObjInGame();
  // They share the root because LoadManagerDateAsync looks for the loadable ones on its own
  // object.
  for (const std::string_view type : managerTypes) {
    // Caught inside the loop, so one failing manager is logged and the rest are still tried.
    try {
      AddManager(root, type);
    } catch (const std::exception& error) {
      log::Error(fmt::format("Failed to add component: {}. Error: {}", type, error.what()));
    }
  }
}

}  // namespace

void InitProject::Describe(Fields& fields) {
  fields("SceneName", SceneName);
  fields("_MainCanvas", _MainCanvas);
}

void InitProject::OnCreate() {
  ApplySavedFrameRate(bootFrameRate);
  GameTool::SetNeedDebugLogShow(GameTool::GetBool(GameTool::debugLogShowKey));
  if (DebugShowManager::isWanted) Instantiate(ResPath::UIPrefabs + "DebugConsole");
  StartRoutine(InitializeSequence());
}

Routine InitProject::InitializeSequence() {
  Log("开始初始化本地化设置...");
  Guarded([] { strings::Languages(); });  // Start-up goes on without them.
  co_await NextFrame();
  Log("本地化初始化成功，开始游戏初始化...");
  GameInitialization();
}

void InitProject::GameInitialization() {
  Log("开始处理旧数据...");
  // Before the managers are made, so that AudioManager, for one, reads its settings after the old
  // data has been handled.
  OldDataController::StartHandleOldData();
  Log("开始加载管理类...");
  LoadManagerClass();
  Log("开始初始化UI画布...");
  UICanvasInitialization();
  Log("游戏初始化完成，进入游戏场景...");
  EnterGameScene();
}

void InitProject::UICanvasInitialization() {
  // A canvas given by the scene is used as it stands; a loaded one starts inactive.
  if (!_MainCanvas) {
    try {
      _MainCanvas = ResourcesManager::Instance()->LoadAsset(ResPath::UIPrefabs + "Main.UI.Canvas");
      _MainCanvas->SetActive(false);
    } catch (const Error&) {
      return GameTool::LogError("初始化：全局Canvas加载失败（" + Object().Name() + "）");
    }
  }
  AudioManager::Instance()->InitAudioManager();
  UIManager::Instance()->InitUIManager(*_MainCanvas);
}

void InitProject::EnterGameScene() {
  ApplySavedFrameRate(platformFrameRate);
  // The enumerator's name doubles as the scene's name, so renaming one means renaming the other.
  // The callback captures nothing and so does not depend on this component still being there.
  SceneController::Instance().LoadSceneAsync(EnumName(SceneName), [] {
    AudioManager::Instance()->PlayMusic(shopMusic);
    UIManager::Instance()->ShowUI(E_UiId::HUD);
  });
}
