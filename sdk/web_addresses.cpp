/*
 * Loads the web addresses from a JSON asset and keeps them for the run.
 */
#include "sdk/web_addresses.hpp"

#include "sdk/config/read_asset.hpp"
#include "sdk/core/per_run.hpp"

namespace Orvel {
namespace {

constexpr const char* resource_name = "sdk/web_addresses.json";

WebAddresses load_addresses() {
    const std::optional<WebAddresses> loaded = read_asset<WebAddresses>(resource_name);
    if (!loaded) engine::log_error("the asset {} is missing or unreadable", resource_name);
    // After a failed load the addresses are empty strings, and the app goes on.
    return loaded.value_or(WebAddresses{});
}

}  // namespace

WebAddresses& web_addresses() {
    static PerRun<WebAddresses> addresses(load_addresses);
    return *addresses;
}

}  // namespace Orvel
