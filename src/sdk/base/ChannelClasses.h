#pragma once

#include <functional>

#include "engine/core/TypeName.h"
#include "sdk/base/BaseSdk.h"

namespace Vemlo {

// The channel classes of this build, by the names that the channel table gives them.
class ChannelClasses {
 public:
  using Maker = std::function<std::unique_ptr<BaseSdk>()>;

  // Replaces a class of the same name.
  static bool Register(std::string fullName, Maker maker);

  // Null for a class that is not in the build.
  static const Maker* GetTypeByFullName(std::string_view fullName);
  static const Maker* GetType(std::string_view typeName) { return GetTypeByFullName(typeName); }

  // Throws when there is no such class, or it is not a T.
  template <class T>
  static std::unique_ptr<T> CreateInstance(const std::string& className) {
    const Maker* maker = GetType(className);
    std::unique_ptr<BaseSdk> made = maker ? (*maker)() : nullptr;
    if (dynamic_cast<T*>(made.get())) return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
    throw engine::Error(className + " 不可转为 " + engine::TypeName<T>() + ",请检查是否引入" + className);
  }
};

}  // namespace Vemlo

// In the channel's .cpp file: puts it in the build as "Vemlo.Type".
#define VEMLO_CHANNEL(Type)                   \
  static const bool registeredChannel##Type = \
      ::Vemlo::ChannelClasses::Register("Vemlo." #Type, [] { return std::make_unique<Type>(); })
