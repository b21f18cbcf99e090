/*
 * Holds ordered goods in a queue and, about once a second, checks whether the head is due. A due
 * head leaves the queue and becomes a box or a rack through BoxManager or RackManager, if that
 * manager is ready; if not, it stays and is tried again. The queue is written out whenever it
 * changes. AddGoodsToQueue arms the porter's offer when it starts a new order, and the loop makes
 * the offer once the queue has run empty.
 */
#include "shopfloor/boxes/GoodsDeliveryManager.h"

#include "engine/text/Parse.h"
#include "foundation/GameTool.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/UnlockData.h"
#include "foundation/saves/SavedRecords.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/racks/RackManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(GoodsDeliveryManager);

namespace {

constexpr std::string_view SAVE_DATA_KEYWORD = "GOODS_DELIVERY_SQUEUE_DATA";
constexpr int deliverySeconds = 30;
constexpr int porterOffer = 1;

// Both tests rely on the order of E_GoodsType: a new value placed between the bounds counts as
// boxed goods, or as a rack.
bool ComesInABox(E_GoodsType type) { return type >= E_GoodsType::干 && type <= E_GoodsType::冷冻; }
bool IsARack(E_GoodsType type) { return type >= E_GoodsType::干架 && type <= E_GoodsType::储物架; }

E_GoodsType TypeOf(int id) {
  return id >= 0 && id < ItemData::ItemCount() ? ItemData::ReadType(id) : E_GoodsType::Null;
}

}  // namespace

Routine GoodsDeliveryManager::LoadDataAsync() {
  GameTool::Log("货物队列系统：", "开始读取数据");
  ExplainSaveData();
  co_await NextFrame();
}

void GoodsDeliveryManager::OnStart() { StartRoutine(GoodsQueueProcess()); }

Routine GoodsDeliveryManager::GoodsQueueProcess() {
  while (true) {
    if (IsEmpty()) {
      // The flag starts true and only an order into an empty queue clears it, so a queue restored
      // from the save ends without an offer.
      if (!std::exchange(hasShowRemover, true)) {
        UIManager::Instance()->ShowUI(E_UiId::TempHireCashier);
        EventDispatcher::TriggerEvent(E_MessageType::OnSetTempHireWoker, porterOffer);
      }
      co_await Seconds(3);
      continue;
    }
    try {
      if (NextGoodsArriveTimeBySeconds() == 0) SubmitNewGoodsArrive();
    } catch (const std::exception& error) {
      // Caught here so that one bad package does not end the loop and with it the deliveries.
      GameTool::LogError(std::string("货物队列:生成物品错误(") + error.what());
    }
    co_await Seconds(1);
  }
}

void GoodsDeliveryManager::AddGoodsToQueue(int theId) {
  // Asked before the push, after which the queue is never empty. Further packages of the same
  // order leave the offer as it is.
  if (IsEmpty() && CanShowTempRemover()) hasShowRemover = false;
  _goodsPackages.push_back({theId, GameTool::GetCurrentUnixTimestamp()});
  SaveGoodsQueue();
  EventDispatcher::TriggerEvent(E_MessageType::OnGoodsOnTheWay, theId);
}

bool GoodsDeliveryManager::CanShowTempRemover() { return !UnlockData::CheckServerLockByName(ServiceName::remover); }

int GoodsDeliveryManager::NextGoodsArriveTimeBySeconds() const {
  if (IsEmpty()) return -1;
  const int64_t now = GameTool::GetCurrentUnixTimestamp();
  const int64_t stamp = _goodsPackages.front().timeStamp;
  // A stamp far in the future means that the device's clock was set back; the package does not wait for it.
  if (stamp > now + deliverySeconds || stamp < now - deliverySeconds) return 0;
  // From 0 to 60, as the test above bounds the stamp on both sides, which also makes the cast fit.
  // With a stamp of 1000 the answer is 30 at 1000, 20 at 1010 and 0 from 1030 on; with the clock
  // back at 980 it is 50, and at 960 it is 0.
  return static_cast<int>(stamp + deliverySeconds - now);
}

bool GoodsDeliveryManager::CanArriveNow() const {
  if (IsEmpty()) return false;
  // BoxGenerateByID makes nothing before HasInit, and the package would already be out of the
  // queue, so the head has to wait until its manager is ready.
  return IsARack(TypeOf(_goodsPackages.front().goodsID)) ? RackManager::IsReady() : BoxManager::Instance()->HasInit();
}

void GoodsDeliveryManager::SubmitNewGoodsArrive() {
  if (!CanArriveNow()) return;
  const int id = TakeGoods();
  // Saved before the goods are made, so an id that fails below is gone from the queue and is not
  // tried again each second.
  SaveGoodsQueue();
  const E_GoodsType type = TypeOf(id);
  if (type == E_GoodsType::Null)
    return GameTool::LogError(fmt::format("货物物流：因错误终止,意外的商品类型【商品：{}", id));

  if (ComesInABox(type)) {
    BoxManager& boxes = *BoxManager::Instance();
    boxes.BoxGenerateByID(id, false, 0);
    // The advert box brings the same goods as the ordinary one.
    if (boxes.CanGetAdBox()) boxes.BoxGenerateByID(id, true, 0);
  } else if (IsARack(type)) {
    RackManager::Instance()->GenerateNewRackByID(id);
  }
  TutorialManager::Instance()->Advance(E_TutorialState::商品派送, E_TutorialState::结账五次);
  AudioManager::Instance()->PlayFXAudio("购买订单到达");
}

// The package behind the head starts its wait again, at the tail. So A, B, C ordered together come as A, C, B.
int GoodsDeliveryManager::TakeGoods() {
  const int id = _goodsPackages.front().goodsID;
  _goodsPackages.pop_front();
  if (!IsEmpty()) {
    // Only the package right behind the head is stamped anew. If A, B and C were all ordered at 0,
    // A comes at 30, C is then due and follows at the next check, and B waits until 60.
    _goodsPackages.push_back({_goodsPackages.front().goodsID, GameTool::GetCurrentUnixTimestamp()});
    _goodsPackages.pop_front();
  }
  return id;
}

void GoodsDeliveryManager::SaveGoodsQueue() const {
  // No key at all stands for an empty queue; otherwise the text is like "12,100;7,105".
  if (IsEmpty()) return GameTool::DeleteKey(SAVE_DATA_KEYWORD);
  std::vector<std::string> parts;
  for (const auto& [id, stamp] : _goodsPackages) parts.push_back(fmt::format("{},{}", id, stamp));
  GameTool::SetString(SAVE_DATA_KEYWORD, fmt::format("{}", fmt::join(parts, ";")));
}

void GoodsDeliveryManager::ExplainSaveData() {
  // As the game writes them, "id,stamp;id,stamp", and goods and racks alike are rows of the item table. A package
  // that cannot be read costs only itself.
  using Packages = std::deque<GoodsPackage>;
  const auto read = [](std::string_view text, GameTool::RecordReach& reach) {
    Packages packages;
    for (const std::string& part : Split(text, ';')) {
      const std::vector<std::string> numbers = Split(part, ',');
      const auto id = numbers.size() == 2 ? ParseInt(numbers[0]) : std::nullopt;
      const auto stamp = numbers.size() == 2 ? ParseInt64(numbers[1]) : std::nullopt;
      // "5,1000" passes if the table has a row 5. A lone "5" gives one number, so both values stay
      // empty and the part is reported and skipped.
      if (id && stamp && *id >= 0 && *id < ItemData::ItemCount()) {
        packages.push_back({*id, *stamp});
      } else {
        reach.Damage("package", fmt::format("the text \"{}\"", part), "none");
      }
    }
    return std::optional(packages);
  };
  _goodsPackages = GameTool::ReadSaved<Packages>(SAVE_DATA_KEYWORD, read).value_or(Packages());
  SaveGoodsQueue();  // As it was taken, so that damage is told once.
  GameTool::Log(fmt::format("队列中共计 {} 个商品队列待到达数据", Count()));
  GameTool::LogDivider();
}
