/*
 * Serves web requests and time, address and area lookups through the channel when _sdk is set, and
 * otherwise through the facade's own client or helper functions. LoadCdnConfig is the exception:
 * it uses the own client even with a channel, and both its outcomes end in complete.
 */
#include "sdk/facade/facade_web.hpp"

#include <chrono>

#include "sdk/config/app_config.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/http/area_lookup.hpp"
#include "sdk/http/http_api.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {

QHttpClient& FacadeWeb::QHttpClient() {
    // Created on first use and kept, so later calls share one client. Orvel:: is needed because
    // inside the class the bare name means this method.
    if (!_httpClient) _httpClient = Orvel::QHttpClient::CreateInstance();
    return *_httpClient;
}

void FacadeWeb::HttpGet(const std::string& url, Callback<HttpGetSuccessResult> success, TextCallback fail,
                        const HeaderMap& header, int timeOut) {
    if (_sdk) return _sdk->HttpGet(url, success, fail, header, timeOut);
    QHttpClient().Get(url, success, fail, header, timeOut);
}

void FacadeWeb::HttpPost(const std::string& url, const std::string& data,
                         Callback<HttpPostSuccessResult> success, TextCallback fail, const HeaderMap& header,
                         int timeOut) {
    if (_sdk) return _sdk->HttpPost(url, data, success, fail, header, timeOut);
    QHttpClient().Post(url, data, success, fail, header, timeOut);
}

bool FacadeWeb::IsSeaApp() {
    return _sdk ? _sdk->IsSeaApp() : CommonTool::IsSeaApp();
}

void FacadeWeb::GetNTP(Callback<std::int64_t> success, TextCallback fail) {
    _sdk ? _sdk->GetNTP(success, fail) : HttpApi::GetNTP(success, fail);
}

void FacadeWeb::GetIp(TextCallback success, TextCallback fail) {
    _sdk ? _sdk->GetIp(success, fail) : get_ip_or_loopback(success, fail);
}

void FacadeWeb::GetArea(Callback<AreaData> success, TextCallback fail) {
    _sdk ? _sdk->GetArea(success, fail) : look_up_area(*this, success, fail);
}

void FacadeWeb::LoadCdnConfig(const std::string& url, Callback<ValueMap> complete, int timeOut) {
    // Takes a text so that it can serve as the request's fail callback, though the text is not
    // used. complete is captured by copy, since the reply may arrive after LoadCdnConfig returns.
    const auto give_up = [complete](const std::string&) {
        debug_log("load config error");
        run_if_set(complete, ValueMap{});
    };
    const auto read = [complete, give_up](const HttpGetSuccessResult& reply) {
        ValueMap config;
        try {
            config = QJson::Parse(reply.Data).map();
        } catch (const JsonError& failure) {
            return give_up(failure.what());
        }
        debug_log("load config done");
        // Stands outside the try, so a JsonError thrown by the receiver is not mistaken for a bad
        // file and complete is not called twice.
        run_if_set(complete, config);
    };
    QHttpClient().Get(GetUrl(url), read, give_up, {}, timeOut);
}

std::string FacadeWeb::GetUrl(const std::string& url) {
    // At second 1700000000, "config.json" becomes "config.json?=1700000000". The mark is added
    // without looking at url, so pass one that has no query of its own.
    return fmt::format("{}?={}", url, TimeStampNow());
}

std::int64_t FacadeWeb::TimeStampNow() {
    // Rounds down to whole seconds: 1700000000.9 gives 1700000000.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace Orvel
