#pragma once

#include "engine/storage/files.hpp"
#include "sdk/config/app_config.hpp"

namespace Orvel {

struct PlayAssetDeliveryPaths {
    /// Where the files of delivered packs are copied to.
    static engine::Path RuntimePathRoot() { return engine::folders().data / "pad_assets"; }
    /// Where packed content is read from.
    static engine::Path RuntimePath() {
        return AppConfig::CHANNEL() == AppChannel::DruskGoogle ? RuntimePathRoot() / "aa" : BuildPath();
    }
    /// Where packed content lies when it ships with the app.
    static engine::Path BuildPath() { return engine::folders().assets / "aa"; }
};

}  // namespace Orvel
