#pragma once

#include <vector>

class UI_Shop;

// The scripted player at the shop computer. Each errand opens it if need be and leaves it open.
namespace playtest {

enum class ComputerPage { Goods, Permits, Services };

struct OrderLine {
  int itemId;  // A row of "ItemCfg": goods or a rack.
  int cases = 1;
};

UI_Shop& Computer();

// By whichever button for it is on show.
void OpenComputer(ComputerPage page = ComputerPage::Goods);
// Also collects the gift that this may bring.
void CloseComputer();

// What the lines cost without a discount.
float PriceOf(const std::vector<OrderLine>& lines);
// The permits that the player owns allow it to be ordered.
bool IsOnSale(int itemId);
void AddToCart(OrderLine line);
void WatchDiscountVideo();
// False when the money does not reach; the cart then keeps its rows.
bool PayCart();
void EmptyCart();
// Fills the cart and pays. When that is refused, it empties the cart again and answers false.
bool Order(const std::vector<OrderLine>& lines, bool withVideo = false);

// Both take a row of "LicenseCfg": a permit or a service. The first says whether the computer would show its button,
// whatever it costs; the second answers false when it does not, or when the purchase is refused.
bool IsOffered(int licenseId);
bool BuyLicense(int licenseId);

}  // namespace playtest
