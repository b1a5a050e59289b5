#pragma once

#include "sdk/json/qjson.hpp"
#include "sdk/records/archive_records.hpp"
#include "sdk/records/http_records.hpp"
#include "sdk/records/social_records.hpp"

// What the SDK platform's servers and bridges exchange as JSON.
namespace Orvel {

template <class T = void>
struct QRsp;

template <>
struct QRsp<void> {
    std::string ret;
    std::string error;
    ORVEL_JSON_FIELDS(ret, error);

    bool IsOK() const { return ret == "ok"; }
};

template <class T>
struct QRsp : QRsp<void> {
    std::shared_ptr<T> result;
    ORVEL_JSON_FIELDS(ret, error, result);
};

struct InitSdkRsp : QRsp<InitSdkRsp> {};

template <class T>
struct RavelArchiveModel {
    std::string ret;
    std::optional<T> data;
    ORVEL_JSON_FIELDS(ret, data);
};

struct HttpGetRspSuccessResult {
    std::string data;
    HeaderMap header;
    std::int64_t statusCode = 0;
    ORVEL_JSON_FIELDS(data, header, statusCode);
};

struct HttpGetRspErrResult {
    std::string errMsg;
    std::int64_t errNo = 0;  // `errno` is a macro
    ORVEL_JSON_FIELDS_NAMED("errMsg, errno", errMsg, errNo);
};

struct HttpGetRsp {
    bool success = false;
    std::optional<HttpGetRspSuccessResult> successResult;
    std::optional<HttpGetRspErrResult> errResult;
    ORVEL_JSON_FIELDS(success, successResult, errResult);
};

using HttpPostRspSuccessData = HttpGetRspSuccessResult;
using HttpPostRspErrData = HttpGetRspErrResult;

struct HttpPostRsp {
    bool success = false;
    std::optional<HttpPostRspSuccessData> succesResult;
    std::optional<HttpPostRspErrData> errResult;
    ORVEL_JSON_FIELDS(success, succesResult, errResult);
};

struct MPushReqItemsRsp {
    bool success = false;
    std::optional<MPushReqItemsData> result;
    std::string err;
    ORVEL_JSON_FIELDS(success, result, err);
};

struct MPushClickItemRsp {
    bool success = false;
    std::string err;
    ORVEL_JSON_FIELDS(success, err);
};

struct GetCloudArchiveDataRspData {
    std::string key;
    std::int64_t version = 0;
    std::string content;
    ORVEL_JSON_FIELDS(key, version, content);
};

struct GetCloudArchiveDataRsp {
    bool success = false;
    std::string err;
    std::optional<GetCloudArchiveDataRspData> data;
    ORVEL_JSON_FIELDS(success, err, data);
};

struct GetCloudArchiveKeysRsp {
    bool success = false;
    std::string err;
    std::vector<ArchiveKeyInfo> keys;
    ORVEL_JSON_FIELDS(success, err, keys);
};

}  // namespace Orvel

namespace Ravel::Model {

struct User {
    std::int64_t last_login_time = 0;
    std::int64_t user_id = 0;
    std::string name;
    std::string token;
    ORVEL_JSON_FIELDS(last_login_time, user_id, name, token);
};

struct Account {};

}  // namespace Ravel::Model
