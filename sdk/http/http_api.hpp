#pragma once

#include <deque>

#include "sdk/core/callback.hpp"
#include "sdk/records/http_records.hpp"

namespace Orvel {

/// Server time and client address, from the first of several web addresses that answers usefully.
struct HttpApi {
    struct ServerInfo {
        std::string clientIp;
        std::int64_t serverTimeMillis = 0;
        std::int64_t serverTimeSeconds = 0;
        ORVEL_JSON_FIELDS(clientIp, serverTimeMillis, serverTimeSeconds);
    };

    static std::string MINI_GAME_SERVER_TIME_URL();
    static std::string APP_SERVER_TIME_URL();
    static std::string OLD_SERVER_TIME_URL();

    /// Unix seconds.
    static void GetNTP(Callback<std::int64_t> success, TextCallback fail);
    /// The address is empty when it cannot be known, as in an overseas build.
    static void GetIp(TextCallback success, TextCallback fail);
    /// `fail` gets the error of the last address.
    static void GetServerInfo(Callback<ServerInfo> success, TextCallback fail);
    static void TryGetServerInfo(bool isSea, Callback<ServerInfo> success, TextCallback fail,
                                 std::deque<std::string> urls, const std::string& error);
};

}  // namespace Orvel
