#pragma once

#include "sdk/config/app_channel.hpp"

namespace Orvel {

struct SDKBindingItem {
    const char* ClassFullName;
    /// The channel brings a cloud archive of its own.
    bool IsSupportCloudArchive;
    /// Its short code in the version code.
    const char* Abbreviation;
};

/// Null when the channel has no row. Most rows name classes that only other builds hold.
const SDKBindingItem* find_binding(AppChannel channel);

}  // namespace Orvel
