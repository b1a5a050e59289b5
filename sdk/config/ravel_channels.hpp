/*
 * Describes two JSON records: the ids of the mini-game channels, with a lookup by channel, and a
 * set of service addresses.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/config/app_channel.hpp"
#include "sdk/json/json_fields.hpp"

namespace Orvel {

/// The SDK platform's ids of the mini-game channels. Only builds for those ship the asset.
struct RavelChannels {
    // Has neither folder prefix nor extension; GetChannelID adds both, which gives
    // "sdk/OrvelVantorTool/RavelChannels.json".
    static constexpr const char* LOAD_PATH = "OrvelVantorTool/RavelChannels";
    // One value covers three cases: no asset, a channel without a field here, and a field that the
    // asset leaves out.
    static constexpr int no_id = -1;

    /// The id of the configured channel.
    static int GetChannelID();
    // Works on this record alone and reads no configuration, unlike GetChannelID.
    int id_of(AppChannel channel) const;

    int ByteDanceChannelID = no_id;
    int DouyinQuentaChannelID = no_id;
    int WechatChannelID = no_id;
    int WechatQuentaChannelID = no_id;
    int WechatASCChannelID = no_id;
    int OppoChannelID = no_id;
    int OppoASCChannelID = no_id;
    int OppoQuentaChannelID = no_id;
    int VivoChannelID = no_id;
    int VivoASCChannelID = no_id;
    int VivoQuentaChannelID = no_id;
    ORVEL_JSON_FIELDS(ByteDanceChannelID, DouyinQuentaChannelID, WechatChannelID, WechatQuentaChannelID,
                      WechatASCChannelID, OppoChannelID, OppoASCChannelID, OppoQuentaChannelID, VivoChannelID,
                      VivoASCChannelID, VivoQuentaChannelID);
};

// The first two addresses can be absent, which is distinct from empty; the third is a plain string
// and starts empty.
struct RavelAddress {
    std::optional<std::string> ServiceBaseAddress;
    std::optional<std::string> UserApiBaseAddress;
    std::string ToolsApiBaseAddress;
    ORVEL_JSON_FIELDS(ServiceBaseAddress, UserApiBaseAddress, ToolsApiBaseAddress);
};

}  // namespace Orvel
