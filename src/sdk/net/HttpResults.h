/*
 * Holds what a successful GET or POST brought back; both types list body, headers and status in
 * the same order, on which the client's shared Send relies.
 */
#pragma once

#include "engine/net/Http.h"

namespace Vemlo {

using engine::http::RequestHeaders;
using engine::http::ResponseHeaders;

struct HttpGetSuccessResult {
  std::string Data;
  ResponseHeaders Header;
  int64_t StatusCode = 0;
};

struct HttpPostSuccessResult {
  std::string Data;
  ResponseHeaders Header;
  int64_t StateCode = 0;
};

}  // namespace Vemlo
