#pragma once

#include "engine/ui/layout/LayoutRule.h"

namespace engine {

// How a child departs from the rules of its parent's layout group.
//
//   LayoutItem: {flex: 1}         shares the spare length of a row or column with the other flexible children
//   LayoutItem: {ignore: true}    stays where its own anchors put it, as a background or a badge does
class LayoutItem final : public LayoutRule {
 public:
  void Describe(Fields& fields) override;

  float Flex() const { return flex; }
  bool IsIgnored() const { return ignore; }

 private:
  float flex = 0;
  bool ignore = false;
};

}  // namespace engine
