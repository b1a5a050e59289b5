#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/json/json_fields.hpp"

namespace Orvel {

struct ArchiveKeyInfo {
    std::string key;
    std::int64_t version = 0;
    ORVEL_JSON_FIELDS(key, version);
};

struct CloudArchiveGetKeysResult {
    std::vector<ArchiveKeyInfo> KeyVersion;
};

struct CloudArchiveGetDateResult {
    std::string Key;
    std::int64_t Version = 0;
    std::optional<std::string> Content;
};

struct RavelArchiveKeyData {
    std::string key;
    std::int64_t version = 0;
    std::string content;
    ORVEL_JSON_FIELDS(key, version, content);

    void Set(std::int64_t newVersion, std::string newContent) {
        version = newVersion;
        content = std::move(newContent);
    }
    RavelArchiveKeyData Clone() const { return *this; }
};

struct RavelArchiveReq64KData {
    std::int64_t version = 0;
    std::string key;
    std::string content;
    ORVEL_JSON_FIELDS(version, key, content);
};

struct RavelArchiveReqAllKeyData {
    std::vector<ArchiveKeyInfo> keys;
    int count = 0;
    ORVEL_JSON_FIELDS(keys, count);
};

}  // namespace Orvel
