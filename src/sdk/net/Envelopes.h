#pragma once

#include "sdk/Callbacks.h"
#include "sdk/VemloJson.h"
#include "sdk/net/HttpResults.h"

// The wrappings in which services answer.
namespace Vemlo {

// The answer of an SDK service, with a result or without.
template <class T = void>
struct VemloRsp;

template <>
struct VemloRsp<> {
  bool IsOK() const { return ret == "ok"; }
  void Describe(engine::JsonFields& json) { json("ret", ret)("error", error); }

  std::string ret;
  std::string error;
};

template <class T>
struct VemloRsp : VemloRsp<> {
  void Describe(engine::JsonFields& json) {
    VemloRsp<>::Describe(json);
    json("result", result);
  }

  std::shared_ptr<T> result;  // A pointer, because T may be the answer's own type.
};

// The answer of the cloud-save service.
template <class T>
struct TOVArchiveModel {
  void Describe(engine::JsonFields& json) { json("ret", ret)("data", data); }

  std::string ret;
  T data{};
};

// The answer of the platform API, with its body read as a T or left as text.
template <class T = void>
struct TOVApiResponse;

template <>
struct TOVApiResponse<> {
  explicit TOVApiResponse(HttpPostSuccessResult result) : HttpResponse(std::move(result)) {}

  const std::string& BodyString() const { return HttpResponse.Data; }
  int64_t StateCode() const { return HttpResponse.StateCode; }
  bool IsSuccess() const { return StateCode() == 200; }

  template <class T>
  T ReadBodyAs() const {
    return VemloJson::FromJson<T>(BodyString());
  }
  template <class T>
  TOVApiResponse<T> ToResponse() const {
    return TOVApiResponse<T>(HttpResponse);
  }

  HttpPostSuccessResult HttpResponse;
};

template <class T>
struct TOVApiResponse : TOVApiResponse<> {
  explicit TOVApiResponse(HttpPostSuccessResult result)
      : TOVApiResponse<>(std::move(result)), Body(IsSuccess() ? ReadBodyAs<T>() : T{}) {}

  T Body;
};

class IParser {
 public:
  virtual ~IParser() = default;
  virtual void Parser(std::string_view json) = 0;
};

class IExecute {
 public:
  virtual ~IExecute() = default;
  virtual void Execute() = 0;
};

class ISessionCallBackResult : public IParser, public IExecute {};

// The pending answer of a call to a script bridge: read first, delivered later.
template <class T>
class SessionCallBackResult final : public ISessionCallBackResult {
 public:
  SessionCallBackResult(int64_t session, Answer<T> onExecute) : Session(session), onExecute(std::move(onExecute)) {}

  void Parser(std::string_view json) override { Rsp = VemloJson::FromJson<T>(json); }
  void Execute() override { onExecute(Rsp); }

  int64_t Session;
  T Rsp{};

 private:
  Answer<T> onExecute;
};

}  // namespace Vemlo
