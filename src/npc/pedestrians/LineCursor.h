#pragma once

#include <string>

// Where a pedestrian is on one of the street's walk lines.
struct LineCursor {
  static constexpr int forwards = 1;
  static constexpr int backwards = -1;

  std::string line;
  int index = 0;  // Of the next point to walk to.
  int direction = forwards;

  bool operator==(const LineCursor&) const = default;
};
