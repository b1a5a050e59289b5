#pragma once

#include "sdk/facade/channel_link.hpp"

namespace Orvel {

/// These work without a channel too, through the facade's own client.
class FacadeWeb : protected virtual ChannelLink {
public:
    Orvel::QHttpClient& QHttpClient();

    void HttpGet(const std::string& url, Callback<HttpGetSuccessResult> success, TextCallback fail,
                 const HeaderMap& header = {}, int timeOut = default_http_timeout);
    void HttpPost(const std::string& url, const std::string& data, Callback<HttpPostSuccessResult> success,
                  TextCallback fail, const HeaderMap& header = {}, int timeOut = default_http_timeout);

    bool IsSeaApp();
    /// The server time in Unix seconds.
    void GetNTP(Callback<std::int64_t> success, TextCallback fail);
    void GetIp(TextCallback success, TextCallback fail);
    void GetArea(Callback<AreaData> success, TextCallback fail);

    /// `complete` always gets a map: an empty one when the file cannot be fetched or read.
    void LoadCdnConfig(const std::string& url, Callback<ValueMap> complete, int timeOut = -1);
    /// Adds a time stamp, so that no cache answers.
    static std::string GetUrl(const std::string& url);
    /// Unix seconds.
    static std::int64_t TimeStampNow();

private:
    engine::Ref<Orvel::QHttpClient> _httpClient;
};

}  // namespace Orvel
