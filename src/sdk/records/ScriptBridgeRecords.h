/*
 * Mirrors the answers of the script bridge as records read from JSON. Each whole answer has a
 * success flag, and beside it an error part and, where there is something to return, a payload.
 * The names in Describe are the bridge's own spelling, so tidying them would break the match with
 * its JSON. The flag and the other parts are independent fields, and nothing here checks that they
 * agree.
 */
#pragma once

#include "sdk/net/HttpResults.h"
#include "sdk/records/CloudRecords.h"
#include "sdk/records/PromotionRecords.h"

// What the script bridge of a mini-game platform answers.
namespace Vemlo {

// Has the same three values as HttpGetSuccessResult, but with JSON names, so it has to be
// converted before it can go to a callback that takes that type.
struct HttpGetRspSuccessResult {
  void Describe(engine::JsonFields& json) { json("data", data)("header", header)("statusCode", statusCode); }

  std::string data;
  ResponseHeaders header;
  int64_t statusCode = 0;
};

struct HttpGetRspErrResult {
  // The member cannot be called errno like its JSON name, because the C library defines errno as a
  // macro.
  void Describe(engine::JsonFields& json) { json("errMsg", errMsg)("errno", errorNumber); }

  std::string errMsg;
  int64_t errorNumber = 0;
};

struct HttpGetRsp {
  void Describe(engine::JsonFields& json) {
    json("success", success)("successResult", successResult)("errResult", errResult);
  }

  bool success = false;
  // Test this before use even when `success` is true: the flag may arrive without its result.
  std::optional<HttpGetRspSuccessResult> successResult;
  std::optional<HttpGetRspErrResult> errResult;
};

using HttpPostRspSuccessData = HttpGetRspSuccessResult;
using HttpPostRspErrData = HttpGetRspErrResult;

// The bridge spells "succesResult" with one s.
struct HttpPostRsp {
  void Describe(engine::JsonFields& json) {
    json("success", success)("succesResult", succesResult)("errResult", errResult);
  }

  bool success = false;
  std::optional<HttpPostRspSuccessData> succesResult;
  std::optional<HttpPostRspErrData> errResult;
};

using GetCloudArchiveDataRspData = TOVArchiveKeyData;

struct GetCloudArchiveDataRsp {
  void Describe(engine::JsonFields& json) { json("success", success)("err", err)("data", data); }

  bool success = false;
  std::string err;
  // Without a value when the answer brought no slot, which differs from a slot with an empty text.
  std::optional<GetCloudArchiveDataRspData> data;
};

struct GetCloudArchiveKeysRsp {
  void Describe(engine::JsonFields& json) { json("success", success)("err", err)("keys", keys); }

  bool success = false;
  std::string err;
  // Not optional, so a missing list and an empty one look the same; `success` and `err` have to
  // tell them apart.
  std::vector<ArchiveKeyInfo> keys;
};

struct MPushReqItemsRsp {
  void Describe(engine::JsonFields& json) { json("success", success)("result", result)("err", err); }

  bool success = false;
  // The items sit one level deeper, in the `contents` of this value.
  std::optional<MPushReqItemsData> result;
  std::string err;
};

struct MPushClickItemRsp {
  void Describe(engine::JsonFields& json) { json("success", success)("err", err); }

  bool success = false;
  std::string err;
};

}  // namespace Vemlo
