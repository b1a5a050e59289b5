#pragma once

#include <string>
#include <vector>

#include "sdk/json/json_fields.hpp"

namespace Orvel {

/// Every web address that the app knows: the settings in `sdk/data/web_addresses.json`.
struct WebAddresses {
    std::string privacy_policy;
    std::string store_page;
    std::string developer_page;
    std::string other_app_store_page;
    std::string drawing_share_link;

    /// Scheme and host, without a path.
    std::string mini_game_server;
    std::string app_server;
    std::string api_server;
    std::string geolocation_server;
    /// Overseas builds take the time from these sites' "Date" header.
    std::vector<std::string> public_time_sites;

    ORVEL_JSON_FIELDS(privacy_policy, store_page, developer_page, other_app_store_page, drawing_share_link,
                      mini_game_server, app_server, api_server, geolocation_server, public_time_sites);
};

/// Read once a run; a change holds for the rest of that run.
WebAddresses& web_addresses();

}  // namespace Orvel
