#include "sdk/http/http_api.hpp"

#include <cmath>

#include "engine/net/web_request.hpp"
#include "sdk/config/app_config.hpp"
#include "sdk/json/qjson.hpp"
#include "sdk/orvel_sdk.hpp"
#include "sdk/web_addresses.hpp"

namespace Orvel {
namespace {

using ServerInfo = HttpApi::ServerInfo;

constexpr int millis_per_second = 1000;
constexpr double max_server_seconds = 1e15;  // its milliseconds still fit 64 bits

/// The client address, once a server has told it. It is kept for the rest of the run.
PerRun<bool> hasCacheIp;
PerRun<std::string> ip;

/// The mini-game and app servers' replies differ only in members that nothing reads.
struct ServerInfoResult {
    std::optional<ServerInfo> data;
    ORVEL_JSON_FIELDS(data);
};

ServerInfo read_date_header(const HeaderMap& headers) {
    for (const auto& [name, value] : headers) {
        if (!engine::same_header_name(name, "Date")) continue;
        const std::optional<std::int64_t> seconds = engine::parse_http_date(value);
        if (!seconds) throw std::runtime_error("the Date header is not a date");
        return {"", *seconds * millis_per_second, *seconds};
    }
    throw std::runtime_error("header no  key:Date");
}

ServerInfo read_json(const std::string& body, const std::string& result_name) {
    const auto result = QJson::FromJson<ServerInfoResult>(body);
    if (!result || !result->data) throw std::runtime_error(result_name + ".data为空");
    return *result->data;
}

/// "address|seconds"
ServerInfo read_plain_text(const std::string& body) {
    const std::size_t bar = body.find('|');
    if (bar == body.npos) throw std::runtime_error("the reply holds no time");
    const std::string rest = body.substr(bar + 1);
    const double seconds = ToQDouble(rest.substr(0, rest.find('|')));
    if (!(std::abs(seconds) < max_server_seconds)) throw std::runtime_error("the time is out of range");
    return {body.substr(0, bar), static_cast<std::int64_t>(seconds * millis_per_second),
            static_cast<std::int64_t>(seconds)};
}

/// Throws on a reply that is of no use.
ServerInfo read_reply(bool is_sea, const std::string& url, const HttpGetSuccessResult& reply) {
    if (is_sea) return read_date_header(reply.Header);
    if (!reply.Data.empty()) {
        if (url == HttpApi::MINI_GAME_SERVER_TIME_URL()) return read_json(reply.Data, "MiniServerInfoResult");
        if (url == HttpApi::APP_SERVER_TIME_URL()) return read_json(reply.Data, "AppServerInfoResult");
        if (url == HttpApi::OLD_SERVER_TIME_URL()) return read_plain_text(reply.Data);
    }
    throw std::runtime_error(url + " 域名出错了");
}

}  // namespace

std::string HttpApi::MINI_GAME_SERVER_TIME_URL() {
    return web_addresses().mini_game_server + "/api/game_content/server_info";
}

std::string HttpApi::APP_SERVER_TIME_URL() {
    return web_addresses().app_server + "/inner/user/server_info";
}

std::string HttpApi::OLD_SERVER_TIME_URL() {
    return web_addresses().api_server + "/info";
}

void HttpApi::GetNTP(Callback<std::int64_t> success, TextCallback fail) {
    GetServerInfo([success](const ServerInfo& info) { run_if_set(success, info.serverTimeSeconds); }, fail);
}

void HttpApi::GetIp(TextCallback success, TextCallback fail) {
    if (*hasCacheIp) return run_if_set(success, *ip);
    if (CommonTool::IsSeaApp()) return run_if_set(success, std::string{});
    GetServerInfo([success](const ServerInfo& info) { run_if_set(success, info.clientIp); }, fail);
}

void HttpApi::GetServerInfo(Callback<ServerInfo> success, TextCallback fail) {
    debug_log("[HttpApi] GetServerInfo..");
    const bool is_sea = CommonTool::IsSeaApp();
    const std::vector<std::string> urls =
        is_sea ? web_addresses().public_time_sites
               : std::vector{MINI_GAME_SERVER_TIME_URL(), APP_SERVER_TIME_URL(), OLD_SERVER_TIME_URL()};
    TryGetServerInfo(is_sea, success, fail, {urls.begin(), urls.end()}, "");
}

void HttpApi::TryGetServerInfo(bool isSea, Callback<ServerInfo> success, TextCallback fail,
                               std::deque<std::string> urls, const std::string& error) {
    if (urls.empty()) return run_if_set(fail, error);
    const std::string url = urls.front();
    urls.pop_front();

    const auto try_next = [=](const std::string& why) { TryGetServerInfo(isSea, success, fail, urls, why); };
    const auto on_reply = [=](const HttpGetSuccessResult& reply) {
        debug_log("TryGetServerInfo code={}, data={}", reply.StatusCode, reply.Data);
        ServerInfo info;
        try {
            info = read_reply(isSea, url, reply);
        } catch (const std::runtime_error& failure) {
            return try_next(failure.what());
        }
        if (!info.clientIp.empty()) {
            *hasCacheIp = true;
            *ip = info.clientIp;
        }
        run_if_set(success, info);
    };
    OrvelSdk::Instance().HttpGet(url, on_reply, try_next);
}

}  // namespace Orvel
