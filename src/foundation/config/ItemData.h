#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "foundation/config/DataController.h"
#include "foundation/locale/StringListener.h"

namespace engine {
class Sprite;
}

// The goods and racks of "ItemCfg", by id from 0. A cell that cannot be read is logged and gives the fallback.
namespace ItemData {

int ItemCount();

std::string ReadInfo(int id, const ColumnName& column);
int ReadInt(int id, const ColumnName& column, int fallback = 0);
float ReadFloat(int id, const ColumnName& column, float fallback = 0);
// Null when the cell names no type.
E_GoodsType ReadType(int id);

// False for a rack, and for an id that no row has.
bool IsGoods(int id);
engine::Asset<engine::Sprite> LoadIcon(int id);

// In the player's language.
std::string ReadItemName(int id);
// The listener is given the name at once, and again after every change of language.
void AddItemStringListener(int id, const StringListener& listener);
void RemoveItemNameCallBack(int id, const StringListener& listener);

// 0 for all racks, 1 for the one-sided and any other number for the two-sided.
std::vector<int> FindAllRacks(int doorNum);
const std::vector<int>& GetValidGoodsIDs();

// Lists every item in the debug log.
void LogALLItem();

}  // namespace ItemData
