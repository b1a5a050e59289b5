#include "sdk/http/area_lookup.hpp"

#include "engine/net/web_request.hpp"
#include "sdk/http/http_api.hpp"
#include "sdk/json/qjson.hpp"
#include "sdk/web_addresses.hpp"

namespace Orvel {
namespace {

constexpr const char* loopback_ip = "127.0.0.1";

}  // namespace

void get_ip_or_loopback(TextCallback success, TextCallback fail) {
    HttpApi::GetIp([success](const std::string& ip) { run_if_set(success, ip.empty() ? loopback_ip : ip); },
                   fail);
}

AreaData overseas_area() {
    return {.country = "海外", .ip = loopback_ip, .code = 200, .desc = "success"};
}

std::string geolocation_url(const std::string& ip) {
    return web_addresses().geolocation_server + "/json?ip=" + engine::escape_query_value(ip);
}

Callback<HttpGetSuccessResult> area_reader(Callback<AreaData> success, TextCallback fail) {
    return [success, fail](const HttpGetSuccessResult& reply) {
        std::optional<AreaData> area;
        try {
            area = QJson::FromJson<AreaData>(reply.Data);
        } catch (const JsonError& failure) {
            return run_if_set(fail, failure.what());
        }
        if (!area) return run_if_set(fail, "the geolocation reply is empty");
        run_if_set(success, *area);
    };
}

}  // namespace Orvel
