/*
 * Keeps each product's selling price as a float under its own key, and moves older text prices
 * over when they are asked for. GetProductPrice also writes: unless it finds a float within reach,
 * it stores the converted or default price through SetProductPrice, so the next reading takes the
 * float branch.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/PlayerReach.h"
#include "foundation/saves/SavedValues.h"

using namespace engine;

namespace {

std::string PriceKey(int goodsId) { return "ProductPrice_" + std::to_string(goodsId); }

// Older saves hold a price as text, some with a decimal comma.
std::optional<float> ReadOldPrice(int goodsId, float defaultPrice) {
  log::Error(Format("数据管理：商品float格式的价格解析错误 {0}: {1}", goodsId, "the stored value is not a float"));
  const std::string saved = GameTool::GetString(PriceKey(goodsId));
  std::string text = saved;
  // "3,50" becomes "3.50" and so 3.5. A text that is no number, or a number outside 0 to 100,000,
  // gives nothing, and the caller falls back on the default.
  std::ranges::replace(text, ',', '.');
  std::optional<float> price = ParseFloat(text);
  if (price && !reach::price.Holds(*price)) price.reset();
  if (!price && !saved.empty()) {
    log::Warning(Format("无法解析商品ID {0} 的旧价格 '{1}'，使用默认值 {2}", goodsId, saved, defaultPrice));
  }
  return price;
}

}  // namespace

void DataManager::SetProductPrice(int goodsId, float price) {
  // 2.499 is 249.9 cents, rounds to 250 and is stored as 2.5. The clamp keeps the stored price
  // within what GetProductPrice accepts.
  GameTool::SetFloat(PriceKey(goodsId),
                     std::clamp(std::nearbyint(price * 100) / 100, reach::price.least, reach::price.most));
}

float DataManager::GetProductPrice(int goodsId, float defaultPrice) {
  const std::string key = PriceKey(goodsId);
  if (store::KindOf(key) == store::Kind::Float) {
    // Below nothing, a sale would take money from the till.
    const float saved = GameTool::GetFloat(key);
    if (reach::price.Holds(saved)) return saved;
    log::Error(Format("数据管理：商品float格式的价格解析错误 {0}: {1}", goodsId, Format("{0} is no price", saved)));
    SetProductPrice(goodsId, defaultPrice);
    return defaultPrice;
  }

  const float price = GameTool::HasKey(key) ? ReadOldPrice(goodsId, defaultPrice).value_or(defaultPrice) : defaultPrice;
  SetProductPrice(goodsId, price);
  return price;
}
