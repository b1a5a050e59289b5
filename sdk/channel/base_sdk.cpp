/*
 * Stores the listener before running the channel's own `OnCreate`, which can therefore use it. The
 * default logins run neither callback.
 */
#include "sdk/channel/base_sdk.hpp"

#include "sdk/channel/default_notes.hpp"

namespace Orvel {

void BaseSdk::OnCreate(BaskSdkListener* sdkListener) {
    SdkListener = sdkListener;
    OnCreate();
}

void BaseSdk::LoginGoogle(LoginCallback, Action) {
    note(__func__, remark::empty);
}

void BaseSdk::Login(Action, Action) {
    note(__func__, remark::empty);
}

}  // namespace Orvel
