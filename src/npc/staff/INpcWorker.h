#pragma once

#include <string>

// A member of staff, as the hire screen sees it.
class INpcWorker {
 public:
  // In clock units. One who is at work already stays that much longer.
  virtual void BeingHired(float hiredTime) = 0;
  // "Cashier" or "Remover".
  virtual std::string WokerPosition() const = 0;

 protected:
  ~INpcWorker() = default;
};
