/*
 * Holds the name of this run's configuration asset, loads the asset on request and decides from
 * its channel whether the build is overseas.
 */
#include "sdk/config/app_config.hpp"

#include "sdk/config/read_asset.hpp"
#include "sdk/orvel_sdk.hpp"

namespace Orvel {
namespace {

// PerRun brings the default name back when the engine starts a new run.
PerRun<std::string> config_asset_name([] { return std::string(test_channel_config); });

bool is_overseas(AppChannel channel) {
    switch (channel) {
        case AppChannel::Google:
        case AppChannel::IOSOverseas:
        case AppChannel::DruskGoogle:
        case AppChannel::IOS_Pordo_Sea: return true;
        case AppChannel::Vosk:
        case AppChannel::Android_Light:
            // For these two the configured channel does not settle the matter, so the channel name
            // that the facade reports decides.
            return OrvelSdk::Instance().GetChannelName() == ChannelName::HuaWei_Sea;
        default: return false;
    }
}

}  // namespace

void use_config_asset(std::string resource_name) {
    *config_asset_name = std::move(resource_name);
}

std::optional<AppConfigAsset> AppConfigAsset::Instance() {
    return read_asset<AppConfigAsset>(*config_asset_name);
}

bool CommonTool::IsSeaApp() {
    const bool flag = is_overseas(AppConfig::CHANNEL());
    debug_log("[CommonTool] IsSeaApp flag = {}", flag_text(flag));
    return flag;
}

}  // namespace Orvel
