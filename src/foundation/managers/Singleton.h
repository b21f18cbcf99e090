#pragma once

// The base of a service that needs no scene object. It is made at its first use and lives for the whole run.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};
