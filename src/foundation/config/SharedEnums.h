#pragma once

// The enumerations that several subsystems share. Saves hold their numbers and tables their names.

enum class E_GoodsType {
  Null = -1,
  干,      // dry goods
  果蔬,    // produce
  冰鲜,    // chilled goods
  冷冻,    // frozen goods
  干架,    // dry-goods rack
  果蔬架,  // produce rack
  冰鲜架,  // chilled rack
  冷冻架,  // freezer
  储物架,  // storage shelf
  许可证,  // permit
};

inline bool IsGoods(E_GoodsType type) { return type >= E_GoodsType::干 && type <= E_GoodsType::冷冻; }
inline bool IsRack(E_GoodsType type) { return type >= E_GoodsType::干架 && type <= E_GoodsType::冷冻架; }

enum class E_StorageType {
  无,        // none
  常温包装,  // packaged, at room temperature
  果蔬,      // produce
  冰鲜,      // chilled
  冷冻,      // frozen
};

// The tables' column names.
enum class E_ItemKeyWord { ID, name, type, imgname, prefabsname, price, ul, oneitemcount, baseprice };

enum class E_InfoDataType {
  Level,
  Money,
  MoneyChangeValue,  // what was just gained or spent
  San,               // energy
  Exp,               // progress towards the next level, 0 to 1
};

// A member's name is the scene's.
enum class E_SceneName { Main_Game_1, Test };

enum class E_BoxType {
  木架箱,  // wooden crate
  纸箱,    // cardboard box
};

enum class E_PaymentType { None, Cash, Card };

enum class E_PlayerState {
  Null = -1,
  空手,      // empty-handed
  手拿容器,  // holding a box
  移动货架,  // moving a rack
  收银,      // at the checkout
};

enum class E_ItemType {
  Null,
  容器,      // box
  货物,      // goods
  解锁项,    // unlockable item
  垃圾桶,    // trash can
  收银台,    // checkout counter
  货架,      // rack
  待收银区,  // checkout waiting area
  运营标志,  // open/closed sign
  价格标签,  // price tag
  现金,      // cash
  信用卡,    // credit card
  收银员,    // cashier
  搬运工,    // porter
  礼物箱子,  // gift box
};

// Where an interstitial may appear.
enum class E_ADPos {
  展示插屏,      // any interstitial
  日终总结,      // daily settlement
  关闭商店页面,  // closing the shop computer
  结账,          // checkout
  关闭商店升级,  // closing the level-up screen
  关闭活动,      // closing an activity
  关闭雇佣,      // closing the hiring screen
  支付失败,      // failed payment
  教程步骤,      // tutorial step
  空闲时间,      // idle time
};

enum class E_UiId {
  NullUI = 0,
  HUD = 1,
  ScreenControl = 2,
  Setting = 3,
  SetValue = 4,
  Shop = 5,
  StorageUnlock = 6,
  CounterUpGradeUnlock = 7,
  Counter = 8,
  DailyCounter = 11,
  LevelUp = 12,
  FeedbackUs = 13,
  Tutorial = 14,
  HireWorker = 15,
  AchiMission = 16,
  TempRemoveAD = 17,
  SetPlayerName = 18,
  ProfitActivity = 19,
  ProfitActivityIntroduction = 20,
  GuideMask = 22,
  ShopNetworkError = 23,
  PrizeWheel = 24,
  OfflineReward = 25,
  PushRequest = 27,
  TempHireCashier = 28,
  Notice = 29,
  SevenDayCheckIn = 30,
  SurpriseReward = 34,
};
