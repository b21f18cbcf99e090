#pragma once

// How the guide mask points at a screen element. These are flags; of the two holes the circle wins.
enum class E_GuideType {
  Hand = 1,
  CircleMask = 2,
  RectMask = 4,
};

constexpr E_GuideType operator|(E_GuideType a, E_GuideType b) {
  return static_cast<E_GuideType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasAny(E_GuideType type, E_GuideType flags) {
  return (static_cast<int>(type) & static_cast<int>(flags)) != 0;
}

inline constexpr E_GuideType handAndCircle = E_GuideType::Hand | E_GuideType::CircleMask;
inline constexpr E_GuideType handAndRectangle = E_GuideType::Hand | E_GuideType::RectMask;
