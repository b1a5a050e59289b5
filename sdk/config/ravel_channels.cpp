/*
 * Finds the platform id of the configured channel by loading the id table once per run and picking
 * the field that belongs to the channel.
 */
#include "sdk/config/ravel_channels.hpp"

#include "sdk/config/app_config.hpp"
#include "sdk/config/read_asset.hpp"
#include "sdk/core/per_run.hpp"

namespace Orvel {

int RavelChannels::GetChannelID() {
    static PerRun<std::optional<RavelChannels>> cache;
    std::optional<RavelChannels>& asset = *cache;
    // Only a successful read is kept: after a failure the cache stays empty and the next call
    // tries the file again.
    if (!asset) asset = read_asset<RavelChannels>(fmt::format("sdk/{}.json", LOAD_PATH));
    // The ids come from the cache, but the channel is read anew from the configuration on each
    // call.
    return asset ? asset->id_of(AppConfig::CHANNEL()) : no_id;
}

int RavelChannels::id_of(AppChannel channel) const {
    switch (channel) {
        case AppChannel::ByteDanceMiniGame:
        case AppChannel::ByteDanceMiniGameIOS: return ByteDanceChannelID;
        case AppChannel::WeChat: return WechatChannelID;
        case AppChannel::OppoMini: return OppoChannelID;
        case AppChannel::VivoMini: return VivoChannelID;
        case AppChannel::WeChat_ASC: return WechatASCChannelID;
        case AppChannel::Vivo_ASC: return VivoASCChannelID;
        case AppChannel::Oppo_ASC: return OppoASCChannelID;
        case AppChannel::WeChat_Quenta: return WechatQuentaChannelID;
        case AppChannel::Vivo_Quenta: return VivoQuentaChannelID;
        case AppChannel::Oppo_Quenta: return OppoQuentaChannelID;
        // Both Douyin builds share one id, as do the two ByteDanceMiniGame channels above.
        case AppChannel::Douyin_Quenta_Android:
        case AppChannel::Douyin_Quenta_IOS: return DouyinQuentaChannelID;
        default: return no_id;
    }
}

}  // namespace Orvel
