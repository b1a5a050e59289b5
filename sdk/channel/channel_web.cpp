/*
 * Carries out web requests and lookups for channels, logging each call before passing it on. GET
 * and POST go through one client, created on first use and then kept by the object, while time,
 * address and area come from shared helpers. Results arrive through the callbacks the caller
 * supplied.
 */
#include "sdk/channel/channel_web.hpp"

#include "sdk/channel/default_notes.hpp"
#include "sdk/config/app_config.hpp"
#include "sdk/http/area_lookup.hpp"
#include "sdk/http/http_api.hpp"

namespace Orvel {

namespace {

// Never the entries, which may hold credentials.
const char* describe(const HeaderMap& header) {
    return header.empty() ? "" : "HeaderMap";
}

}  // namespace

// Creates the client on the first call and returns the same one afterwards. The Orvel:: prefix is
// needed in the body, where the plain name means this method and not the class.
QHttpClient& ChannelWeb::QHttpClient() {
    if (!_httpClient) _httpClient = Orvel::QHttpClient::CreateInstance();
    return *_httpClient;
}

void ChannelWeb::HttpGet(const std::string& url, Callback<HttpGetSuccessResult> success, TextCallback fail,
                         const HeaderMap& header, int timeOut) {
    debug_log("[BaseSdk] HttpGet url:{} header:{}", url, describe(header));
    QHttpClient().Get(url, success, fail, header, timeOut);
}

void ChannelWeb::HttpPost(const std::string& url, const std::string& data,
                          Callback<HttpPostSuccessResult> success, TextCallback fail, const HeaderMap& header,
                          int timeOut) {
    debug_log("[BaseSdk] HttpPost url:{} data:{}  header:{}", url, data, describe(header));
    QHttpClient().Post(url, data, success, fail, header, timeOut);
}

bool ChannelWeb::IsSeaApp() {
    const bool flag = CommonTool::IsSeaApp();
    debug_log("[BaseSdk] IsSeaApp flag = {}", flag_text(flag));
    return flag;
}

void ChannelWeb::GetNTP(Callback<std::int64_t> success, TextCallback fail) {
    debug_log("[BaseSdk] GetNTP");
    HttpApi::GetNTP(success, fail);
}

void ChannelWeb::GetIp(TextCallback success, TextCallback fail) {
    debug_log("[BaseSdk] GetIp");
    get_ip_or_loopback(success, fail);
}

// Passes this object along, so the lookup can make its requests through a channel's own overrides.
void ChannelWeb::GetArea(Callback<AreaData> success, TextCallback fail) {
    debug_log("[BaseSdk] GetArea");
    look_up_area(*this, success, fail);
}

}  // namespace Orvel
