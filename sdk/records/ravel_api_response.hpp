#pragma once

#include "sdk/json/qjson.hpp"
#include "sdk/records/http_records.hpp"

namespace Orvel {

template <class T>
struct TypedRavelApiResponse;

/// A reply of the SDK platform's user API.
struct RavelApiResponse {
    static constexpr int status_ok = 200;

    HttpPostSuccessResult HttpResponse;

    const std::string& BodyString() const { return HttpResponse.Data; }
    std::int64_t StateCode() const { return HttpResponse.StateCode; }
    bool IsSuccess() const { return StateCode() == status_ok; }

    template <class T>
    std::optional<T> ReadBodyAs() const {
        return QJson::FromJson<T>(BodyString());
    }
    template <class T>
    TypedRavelApiResponse<T> ToResponse() const {
        return TypedRavelApiResponse<T>(HttpResponse);
    }
};

template <class T>
struct TypedRavelApiResponse : RavelApiResponse {
    explicit TypedRavelApiResponse(HttpPostSuccessResult response) : RavelApiResponse{std::move(response)} {
        if (IsSuccess()) Body = ReadBodyAs<T>();
    }

    std::optional<T> Body;
};

}  // namespace Orvel
