#pragma once

#include <vector>

#include "foundation/config/SharedEnums.h"

namespace engine {
class JsonFields;
}

// What OnPlayerDataChange announces.
struct InfoData {
  E_InfoDataType type;
  float value;
};

// A box on the floor, as it is saved.
struct CaseData {
  void Describe(engine::JsonFields& json);
  bool operator==(const CaseData&) const = default;

  static int BoxTypeOf(E_BoxType kind) { return kind == E_BoxType::木架箱 ? 1 : 2; }
  E_BoxType Kind() const { return boxType == 1 ? E_BoxType::木架箱 : E_BoxType::纸箱; }

  int boxType = -1;
  int type = -1;  // The goods id.
  int count = 0;
  float price = 0;
};

// One scanned product on the bill.
struct ProductData {
  int id = 0;
  float price = 0;
};

// One customer's purchase.
struct ClientData {
  std::vector<int> productIds;
  std::vector<int> productCounts;
  bool isCard = false;
};
