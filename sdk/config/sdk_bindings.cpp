/*
 * Maps each channel to the class that implements it, its cloud archive flag and its short code.
 * The class is given as text, so the table compiles even in builds that lack the class; the name
 * is resolved separately, through the class registry.
 */
#include "sdk/config/sdk_bindings.hpp"

namespace Orvel {
namespace {

struct Row {
    AppChannel channel;
    SDKBindingItem item;
};

// A class name must equal a registered FullName to the letter, including the "Orvel." prefix.
// Channels may share a class, as IOSInland and IOSOverseas do, but the abbreviations are all
// different ("ii" and "io" there), and a new row should keep them so.
constexpr Row _SdkBindings[] = {
    {AppChannel::Vosk, {"Orvel.VoskSdk", false, "a"}},
    {AppChannel::Google, {"Orvel.DunmoGoogleSdk", false, "g"}},
    {AppChannel::IOSInland, {"Orvel.IOSSdkInstance", false, "ii"}},
    {AppChannel::IOSOverseas, {"Orvel.IOSSdkInstance", false, "io"}},
    {AppChannel::ByteDanceMiniGame, {"Orvel.ByteDanceSdk", true, "d"}},
    {AppChannel::Test, {"Orvel.OrvelTestSdk", false, "t"}},
    {AppChannel::WeChat, {"Orvel.WXSdk", true, "w"}},
    {AppChannel::ByteDanceMiniGameIOS, {"Orvel.ByteDanceSdk", true, "di"}},
    {AppChannel::OppoMini, {"Orvel.OppoMiniSdk", true, "o"}},
    {AppChannel::VivoMini, {"Orvel.VivoMiniSdk", true, "v"}},
    {AppChannel::DruskGoogle, {"Orvel.DruskGoogleSdk", false, "g2"}},
    {AppChannel::WeChat_ASC, {"Orvel.WXASCSdk", false, "w2"}},
    {AppChannel::Vivo_ASC, {"Orvel.VivoAscSdk", false, "v2"}},
    {AppChannel::Oppo_ASC, {"Orvel.OppoAscSdk", false, "o2"}},
    {AppChannel::WeChat_Quenta, {"Orvel.WXQuenta", true, "w3"}},
    {AppChannel::Vivo_Quenta, {"Orvel.VivoQuenta", true, "v3"}},
    {AppChannel::Oppo_Quenta, {"Orvel.OppoQuenta", true, "o3"}},
    {AppChannel::Douyin_Quenta_Android, {"Orvel.DouyinQuenta", true, "d2"}},
    {AppChannel::Douyin_Quenta_IOS, {"Orvel.DouyinQuenta", true, "di2"}},
    {AppChannel::IOS_Pordo_China, {"Orvel.IOSPordoSdk", false, "ixc"}},
    {AppChannel::IOS_Pordo_Sea, {"Orvel.IOSPordoSdk", false, "ixs"}},
    {AppChannel::Android_Light, {"Orvel.LightSdk", false, "a2"}},
    {AppChannel::Kuaishou_Quenta_Android, {"Orvel.KuaishouQuenta", true, "k"}},
    {AppChannel::Huawei_Quenta, {"Orvel.HuaweiQuenta", true, "h"}},
    {AppChannel::Bilibili_Quenta, {"Orvel.BilibiliQuenta", true, "b"}},
    {AppChannel::Kuaishou_Quenta, {"Orvel.KuaishouWebQuenta", true, "k2"}},
};

}  // namespace

// Scans in table order, so the first row of a channel would win over a duplicate. The pointer
// leads into the constant table and stays valid for the whole program.
const SDKBindingItem* find_binding(AppChannel channel) {
    for (const Row& row : _SdkBindings) {
        if (row.channel == channel) return &row.item;
    }
    // Every named AppChannel has a row at present, so this is reached by a number outside the
    // enumeration or by a channel added without one.
    return nullptr;
}

}  // namespace Orvel
