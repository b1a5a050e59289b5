#pragma once

#include <cstdint>
#include <optional>

#include "sdk/json/json_fields.hpp"
#include "sdk/json/ordered_map.hpp"

namespace Orvel {

using HeaderMap = OrderedMap<std::string>;

inline constexpr int default_http_timeout = 60;  // seconds

struct HttpGetSuccessResult {
    std::string Data;
    HeaderMap Header;
    std::int64_t StatusCode = 0;
};

struct HttpPostSuccessResult {
    std::string Data;
    HeaderMap Header;
    std::int64_t StateCode = 0;
};

struct AreaData {
    std::string country;
    std::string short_name;
    std::string province;
    std::string city;
    std::string area;
    std::string isp;
    std::optional<std::string> net;
    std::string ip;
    std::int64_t code = 0;
    std::string desc;
    ORVEL_JSON_FIELDS(country, short_name, province, city, area, isp, net, ip, code, desc);
};

}  // namespace Orvel
