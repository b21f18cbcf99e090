/*
 * Turns saved records and new deliveries into boxes at the spawn points, and writes the list back
 * after each change. Ordinary boxes pass from `waiting` to `caseList` when they appear, and a save
 * joins the two. A locked advert box is in neither: its goods id under a separate key is its whole
 * record, until ADBox unlocks and hands itself to UpdateBoxData. Nothing can be made until
 * WaitFindThePoint has found the points and set hasInit.
 */
#include "shopfloor/boxes/BoxManager.h"

#include "foundation/GameTool.h"
#include "foundation/config/ItemData.h"
#include "foundation/config/ResPath.h"
#include "foundation/managers/ResourcesManager.h"
#include "foundation/player/DataManager.h"
#include "shopfloor/boxes/ADBox.h"

using namespace engine;
using ItemData::IsGoods;

ENGINE_COMPONENT(BoxManager);

namespace {

constexpr float secondsBetweenRestoredBoxes = 0.35f;
constexpr float adBoxDelay = 0.2f;

int Capacity(int goodsId) { return ItemData::ReadInt(goodsId, E_ItemKeyWord::oneitemcount); }

// For the log. An empty box has none.
std::string GoodsTemplate(int goodsId) {
  return goodsId < 0 ? "" : ResPath::ItemPrefabs + ItemData::ReadInfo(goodsId, E_ItemKeyWord::prefabsname);
}

// The saved id doubles as the state: noGoods means that no advert box is standing or coming, so no
// separate flag has to be kept in step with it.
int SavedAdBoxGoods() {
  return GameTool::GetIntWithin(ADBox::AD_BOX_SAVE_ID_KEY_NAME, ADBox::noGoods,
                                {ADBox::noGoods, ItemData::ItemCount() - 1});
}

}  // namespace

Routine BoxManager::LoadDataAsync() {
  // Started and not awaited, because the search goes on until the spawn points exist and loading
  // must not wait for that.
  StartRoutine(WaitFindThePoint());
  co_await NextFrame();
}

Routine BoxManager::WaitFindThePoint() {
  Handle<SceneObject> points;
  do {
    co_await Seconds(1);
  } while (!(points = SceneObject::FindByName("Box_Spawn_Point")));

  spawnTFs = points->Children();
  if (spawnTFs.size() < 2) ScriptLog("生成点数量异常，需要检查", LogLevel::Error);
  adBoxCylinderEffect = points->Child(0).Child(0);
  adBoxCylinderEffect->SetActive(false);
  // Set before the restoring starts, since the saved advert box goes through BoxGenerateByID,
  // which refuses without it.
  hasInit = true;
  BoxGenerate(DataManager::GetCaseDataList());
}

void BoxManager::BoxGenerate(const std::vector<CaseData>& saved) {
  ScriptLog(fmt::format("共有【{}】个存档BOX数据需要实例化", saved.size()));
  float delay = 0;
  for (CaseData record : saved) {
    // An empty box has no goods; no box holds goods that the game has not, or more than come in one.
    const bool reachable =
        record.type == -1 || (IsGoods(record.type) && record.count >= 0 && record.count <= Capacity(record.type));
    if (!reachable) {
      GameTool::LogError(fmt::format("A saved box holds {} of goods {}, which no play reaches, and is left out",
                                     record.count, record.type));
      continue;
    }
    if (record.type == -1) record.count = 0;
    StartRoutine(CreateBox(record, delay));
    // Three good records appear after 0, 0.35 and 0.7 seconds, and the advert box after 1.05 plus
    // its own 0.2. A record that is left out takes up no time.
    delay += secondsBetweenRestoredBoxes;
  }
  if (IsGoods(SavedAdBoxGoods())) BoxGenerateByID(SavedAdBoxGoods(), true, delay);
}

bool BoxManager::BoxGenerateByID(int caseID, bool isADBox, float generateSleepTime) {
  if (!hasInit) return false;
  const E_BoxType kind = ItemData::ReadType(caseID) == E_GoodsType::果蔬 ? E_BoxType::木架箱 : E_BoxType::纸箱;
  const CaseData record{CaseData::BoxTypeOf(kind), caseID, Capacity(caseID)};
  ScriptLog(fmt::format("创建{}: 一箱有{}个", GoodsTemplate(caseID), record.count));
  if (isADBox) {
    // Written before the delay, so that CanGetAdBox already refuses a second advert box while this
    // one is still to appear.
    GameTool::SetInt(ADBox::AD_BOX_SAVE_ID_KEY_NAME, caseID);
    StartRoutine(CreateADBox(record, generateSleepTime));
  } else {
    StartRoutine(CreateBox(record, generateSleepTime));
    // Counts on CreateBox having put the record into `waiting` before its first wait; otherwise
    // this save would miss the new box.
    SaveCaseDataList();
  }
  return true;
}

bool BoxManager::CanGetAdBox() const { return !adBoxesStopped && !IsGoods(SavedAdBoxGoods()); }

Routine BoxManager::CreateBox(CaseData record, float delay) {
  // A list, because its iterators stay valid while other routines insert and erase their own
  // records during the delay.
  const auto place = waiting.insert(waiting.end(), record);
  co_await Seconds(delay);
  caseList.emplace_back(Place(record, false));
  waiting.erase(place);
  // There is no wait between joining caseList and leaving `waiting`, so no save sees the box twice
  // or not at all. When the first of three restored boxes appears, this writes one from caseList
  // and two from `waiting`.
  SaveCaseDataList();
}

Routine BoxManager::CreateADBox(CaseData record, float delay) {
  co_await Seconds(delay + adBoxDelay);
  adBoxCylinderEffect->SetActive(true);
  // The cast throws std::bad_cast if the loaded prefab carries a plain MyBox, so an ".AD" prefab
  // must have an ADBox on it.
  dynamic_cast<ADBox&>(Place(record, true)).OnBoxChange2Normal = {this,
                                                                  [this] { adBoxCylinderEffect->SetActive(false); }};
}

MyBox& BoxManager::Place(const CaseData& record, bool isADBox) {
  const std::string kind = EnumName(record.Kind());
  SceneObject& object =
      ResourcesManager::Instance()->LoadAsset(ResPath::BoxPrefabs + kind + (isADBox ? ".AD" : ""), Object());
  object.SetPosition(GetSpawnPoint(isADBox));
  MyBox& box = *object.GetComponent<MyBox>();
  box.Fill(record.type, record.count);
  ScriptLog(fmt::format("生成一个【{}】箱子, 【{}个】【model|{}】", kind, record.count, GoodsTemplate(record.type)));
  return box;
}

Vec3 BoxManager::GetSpawnPoint(bool isADBox) {
  const int ordinaryPoints = static_cast<int>(spawnTFs.size()) - 1;
  if (isADBox || ordinaryPoints == 0) return spawnTFs[0]->Position();
  // Goes round the points from 1 up and skips 0, the advert box's. With four points,
  // ordinaryPoints is 3 and the index runs 1, 2, 3, 1.
  lastUsePointIndex = lastUsePointIndex % ordinaryPoints + 1;
  return spawnTFs[lastUsePointIndex]->Position();
}

void BoxManager::UpdateBoxData(MyBox& box) {
  const auto index = std::ranges::find(caseList, Handle(box)) - caseList.begin();
  // Not found gives the list's size, which is also the place that emplace_back fills, so `index`
  // is right in both cases.
  if (index == std::ssize(caseList)) {
    caseList.emplace_back(box);
    ScriptLog(fmt::format("【新增】箱子数据，已添加箱子到索引位置 {}", index));
  }
  SaveCaseDataList();
  const CaseData record = box.ToCaseData();
  ScriptLog(
      fmt::format("【更新】箱子数据，索引:{} 类型:{} 数量:{} 价格:{}", index, record.type, record.count, record.price));
}

void BoxManager::DeleteCaseData(const MyBox& box) {
  if (std::erase_if(caseList, [&](const auto& saved) { return saved == box; }) > 0) SaveCaseDataList();
}

void BoxManager::SaveCaseDataList() const {
  std::vector<CaseData> records;
  for (const auto& box : caseList) records.push_back(box->ToCaseData());
  records.insert(records.end(), waiting.begin(), waiting.end());
  DataManager::SaveCaseDataList(records);
}
