#pragma once

#include "sdk/channel/channel_ads.hpp"
#include "sdk/channel/channel_analytics.hpp"
#include "sdk/channel/channel_device.hpp"
#include "sdk/channel/channel_mini_game.hpp"
#include "sdk/channel/channel_services.hpp"
#include "sdk/channel/channel_social.hpp"
#include "sdk/channel/channel_web.hpp"
#include "sdk/channel/sdk_listener.hpp"

namespace Orvel {

/// Gets the user id and the user name.
using LoginCallback = Callback<std::string, std::string>;

/// A channel: one platform's way to answer the facade. Every operation of the topics has a default,
/// most of which log and decline, so a channel overrides only what its platform offers.
class BaseSdk : public Creatable,
                public ChannelAds,
                public ChannelAnalytics,
                public ChannelDevice,
                public ChannelMiniGame,
                public ChannelServices,
                public ChannelSocial,
                public ChannelWeb {
public:
    static constexpr const char* short_name = "BaseSdk";

    /// First, and once.
    void OnCreate(BaskSdkListener* sdkListener);

    virtual void InitSdk(Action success, Action fail) = 0;
    virtual void LoginGoogle(LoginCallback success, Action fail);
    virtual void Login(Action success, Action fail);

    /// The facade's; null on the fallback channel.
    BaskSdkListener* SdkListener = nullptr;

protected:
    virtual void OnCreate() = 0;
};

}  // namespace Orvel
