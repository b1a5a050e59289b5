/*
 * Declares the web access of a channel, with virtual requests and lookups on top of one client per
 * object.
 */
#pragma once

#include "sdk/http/qhttp_client.hpp"

namespace Orvel {

/// HTTP, server time, client address and area. These work on every channel.
class ChannelWeb {
public:
    virtual ~ChannelWeb() = default;

    virtual void HttpGet(const std::string& url, Callback<HttpGetSuccessResult> success, TextCallback fail,
                         const HeaderMap& header, int timeOut);
    virtual void HttpPost(const std::string& url, const std::string& data,
                          Callback<HttpPostSuccessResult> success, TextCallback fail, const HeaderMap& header,
                          int timeOut);

    virtual bool IsSeaApp();
    virtual void GetNTP(Callback<std::int64_t> success, TextCallback fail);
    virtual void GetIp(TextCallback success, TextCallback fail);
    virtual void GetArea(Callback<AreaData> success, TextCallback fail);

    // Not virtual, unlike the requests. The type must be written with Orvel:: because the method's
    // name hides it inside the class.
    Orvel::QHttpClient& QHttpClient();

private:
    // Null until QHttpClient() is first called, so use that method and not the field.
    engine::Ref<Orvel::QHttpClient> _httpClient;
};

}  // namespace Orvel
