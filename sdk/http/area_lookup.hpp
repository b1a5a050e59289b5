#pragma once

#include "sdk/core/callback.hpp"
#include "sdk/records/http_records.hpp"

// The steps that a channel and a facade without one share.
namespace Orvel {

/// Like `HttpApi::GetIp`, with "127.0.0.1" for an address that is not known.
void get_ip_or_loopback(TextCallback success, TextCallback fail);

AreaData overseas_area();
std::string geolocation_url(const std::string& ip);
Callback<HttpGetSuccessResult> area_reader(Callback<AreaData> success, TextCallback fail);

/// Goes through the operations of `sdk`, so a channel that overrides one changes this too.
template <class Sdk>
void look_up_area(Sdk& sdk, Callback<AreaData> success, TextCallback fail) {
    if (sdk.IsSeaApp()) return run_if_set(success, overseas_area());
    const auto locate = [&sdk, success, fail](const std::string& ip) {
        sdk.HttpGet(geolocation_url(ip), area_reader(success, fail), fail, {}, default_http_timeout);
    };
    sdk.GetIp(locate, fail);
}

}  // namespace Orvel
