#pragma once

#include "engine/scene/behaviour.hpp"
#include "sdk/core/callback.hpp"
#include "sdk/records/http_records.hpp"

namespace Orvel {

/// Each request ends in exactly one of its callbacks, on the main thread, in a later frame.
/// A `timeOut` is in seconds; 0 or less means none.
class QHttpClient : public engine::Behaviour {
public:
    /// On a new object that survives scene loads.
    static QHttpClient& CreateInstance();

    void Get(const std::string& url, Callback<HttpGetSuccessResult> success, TextCallback fail,
             const HeaderMap& header = {}, int timeOut = default_http_timeout);
    void Post(const std::string& url, const std::string& postData, Callback<HttpPostSuccessResult> success,
              TextCallback fail, const HeaderMap& header = {}, int timeOut = default_http_timeout);
};

}  // namespace Orvel
