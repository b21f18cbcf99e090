#pragma once

// A component that registers all its event handlers in one place, and removes them in another.
class IMessageListener {
 public:
  virtual void AddMessageListener() = 0;
  virtual void RemoveMessageListener() = 0;

 protected:
  ~IMessageListener() = default;
};
