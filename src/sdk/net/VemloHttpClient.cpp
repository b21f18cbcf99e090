/*
 * Runs each web request as a coroutine on the component. Get and Post pack their arguments into an
 * engine request and start Send, which waits for the transfer and then calls one of the two
 * callbacks. They differ in the result type and in the body, which is nullopt for a GET.
 */
#include "sdk/net/VemloHttpClient.h"

#include "sdk/KeptComponent.h"

namespace Vemlo {
namespace {

// Parameters are taken by value, so that they live in the coroutine's frame. References could
// dangle after co_await, when Get or Post has long returned.
template <class Result>
engine::Routine Send(engine::http::Request request, int timeOut, Answer<Result> success, Failure fail) {
  request.timeOutSeconds = timeOut;
  const engine::http::Transfer transfer = engine::http::Send(std::move(request));
  co_await transfer;

  const engine::http::Response& response = transfer.Result();
  if (response.IsOk()) {
    // Filled by position, so Result must declare body, headers and status in this order.
    success({response.body, response.headers, response.status});
  } else {
    fail(response.error);
  }
}

}  // namespace

VemloHttpClient& VemloHttpClient::CreateInstance() { return CreateKeptComponent<VemloHttpClient>("VemloHttpClient"); }

void VemloHttpClient::Get(std::string url, Answer<HttpGetSuccessResult> success, Failure fail, RequestHeaders header,
                          int timeOut) {
  StartRoutine(Send<HttpGetSuccessResult>({std::move(url), std::nullopt, std::move(header)}, timeOut, success, fail));
}

void VemloHttpClient::Post(std::string url, std::string postData, Answer<HttpPostSuccessResult> success, Failure fail,
                           RequestHeaders header, int timeOut) {
  StartRoutine(
      Send<HttpPostSuccessResult>({std::move(url), std::move(postData), std::move(header)}, timeOut, success, fail));
}

}  // namespace Vemlo
