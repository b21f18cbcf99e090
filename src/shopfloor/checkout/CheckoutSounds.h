/*
 * Keeps the checkout's sound names as shared constants, so code that plays a sound need not repeat
 * the string.
 */
#pragma once

namespace CheckoutSounds {

inline constexpr char scanSound[] = "扫描商品价格";
inline constexpr char drawerSound[] = "收银托盘打开（收取顾客纸钱时）";
inline constexpr char keySound[] = "点击pos机按钮声音";
inline constexpr char coinSound[] = "结账时点击硬币";
inline constexpr char noteSound[] = "结账时点击纸币";
inline constexpr char refusalSound[] = "错误";
inline constexpr char urgingSound[] = "顾客催促结账（顾客等待结账，同时收银处没有服务员或玩家）";

}  // namespace CheckoutSounds
