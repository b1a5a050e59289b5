/*
 * Holds plain data records with their JSON field lists, plus one named enum.
 */
#pragma once

#include <string>

#include "sdk/core/enum_names.hpp"
#include "sdk/json/json_fields.hpp"

namespace Orvel {

struct SnapshotPlayerInfo {
    std::string playerId;
    std::string playerName;
    ORVEL_JSON_FIELDS(playerId, playerName);
};

/// Another app to promote.
struct CrossInfo {
    std::string type;
    std::string name;
    std::string package;
    std::string pic;
    std::string desc;
    // The number and the flag start at 0 and false, so a default-built record holds no
    // indeterminate value.
    int weight = 0;
    bool isInstall = false;
    ORVEL_JSON_FIELDS(type, name, package, pic, desc, weight, isInstall);
};

ORVEL_NAMED_ENUM(CrossActionType, 0, Show, Click);

}  // namespace Orvel
