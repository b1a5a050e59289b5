/*
 * Holds one handler per kind of advertisement and publishes each through a static reference that
 * shows its events but not the invoking side.
 */
#include "sdk/ad_listener.hpp"

#include "sdk/core/sdk_log.hpp"

namespace Orvel {
namespace {

ADResultHandler banner("BannerHandler");
ADResultHandler video("VideoHandler");
ADResultHandler interstitial("InterHandler");
ADResultHandler big_native("BigNativeHandler");
ADResultHandler float_icon("FloatIconHandler");

}  // namespace

IADResultHandler& OrvelADListener::BannerHandler = banner;
IADResultHandler& OrvelADListener::VideoHandler = video;
IADResultHandler& OrvelADListener::InterHandler = interstitial;
IADResultHandler& OrvelADListener::BigNativeHandler = big_native;
IADResultHandler& OrvelADListener::FloatIconHandler = float_icon;

// Logs before raising, so the event's line comes ahead of whatever its subscribers log.
void ADResultHandler::fire(const char* event_name, engine::Event<>& event) {
    debug_log("{} {}", _handlerName, event_name);
    event.raise();
}

}  // namespace Orvel
