/*
 * Holds the platform API's records: a user, an account, the answer to the SDK's start and the base
 * addresses of a deployment.
 */
#pragma once

#include "sdk/net/Envelopes.h"

// The SDK's own platform API.
namespace Vemlo {

namespace TOV::Model {

struct User {
  void Describe(engine::JsonFields& json) {
    json("last_login_time", last_login_time)("user_id", user_id)("name", name)("token", token);
  }

  int64_t last_login_time = 0;
  int64_t user_id = 0;
  std::string name;
  std::string token;
};

// Describes no fields, so nothing from the JSON is kept in it.
struct Account {
  void Describe(engine::JsonFields& /*json*/) {}
};

}  // namespace TOV::Model

// The result has the answer's own type, which is still incomplete where the base is instantiated.
// This compiles because VemloRsp holds the result through a shared_ptr.
struct InitSdkRsp : VemloRsp<InitSdkRsp> {};

// The base addresses of one deployment.
struct TOVAddress {
  // Filled by position with two of the three addresses; ToolsApiBaseAddress stays empty here and
  // in ReleaseAddress.
  static TOVAddress DevelopmentAddress() { return {"https://service.dev.example.com", "https://user.dev.example.com"}; }
  static TOVAddress ReleaseAddress() { return {"https://service.example.com", "https://user.example.com"}; }

  void Describe(engine::JsonFields& json) {
    json("ServiceBaseAddress", ServiceBaseAddress)("UserApiBaseAddress", UserApiBaseAddress);
    json("ToolsApiBaseAddress", ToolsApiBaseAddress);
  }

  std::string ServiceBaseAddress;
  std::string UserApiBaseAddress;
  std::string ToolsApiBaseAddress;
};

}  // namespace Vemlo
