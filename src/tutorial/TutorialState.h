#pragma once

// The tutorial's steps. The save holds the number.
enum class E_TutorialState {
  Null,
  介绍游戏,            // 1: read the introduction
  弹窗引导,            // 2: read the second panel
  视角控制,            // 3: look around
  移动控制,            // 4: walk
  拿取盒子,            // 5: take the box
  摆放货物到货架,      // 6: stock a rack
  丢弃盒子,            // 7: bin the box
  设置价格标签,        // 8: set a price
  引导开店,            // 9: open the shop
  引导使用收银台,      // 10: serve the first customer
  结账两次,            // 11: serve two more
  开始购买商品,        // 12: open the goods page
  加入购物车,          // 13: fill the cart
  完成商品结算,        // 14: pay for it
  商品派送,            // 15: receive the delivery
  结束一天,            // 16: end the day
  结账五次,            // 17: serve five more
  许可证,              // 18: buy a goods permit
  进入货架购买页,      // 19: open the racks page
  购买新货架,          // 20: buy a rack
  进入商店拓展购买页,  // 21: open the space permits
  商店拓展,            // 22: buy one
  引导完成,            // 23: done
};
