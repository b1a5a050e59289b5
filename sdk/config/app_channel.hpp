/*
 * Defines the channels, build types and SDK families that the configuration speaks of. AppChannel
 * counts from 1, so a zero is no channel, and inserting a name in the middle shifts the numbers
 * after it.
 */
#pragma once

#include "sdk/core/enum_names.hpp"

namespace Orvel {

/// Which store or platform a build is for.
ORVEL_NAMED_ENUM(AppChannel, 1, Vosk, Google, IOSInland, IOSOverseas, ByteDanceMiniGame, Test, WeChat,
                 ByteDanceMiniGameIOS, OppoMini, VivoMini, DruskGoogle, WeChat_ASC, Vivo_ASC, Oppo_ASC,
                 WeChat_Quenta, Vivo_Quenta, Oppo_Quenta, Douyin_Quenta_Android, Douyin_Quenta_IOS,
                 IOS_Pordo_China, IOS_Pordo_Sea, Android_Light, Kuaishou_Quenta_Android, Huawei_Quenta,
                 Bilibili_Quenta, Kuaishou_Quenta);

// Counts from 0: Base is 0 and Release is 4.
ORVEL_NAMED_ENUM(BuildType, 0, Base, Alpha, Beta, RC, Release);

enum class SdkType { None, Vosk, Google, IOS, ByteDance, WeChat, ByteDanceIOS };

}  // namespace Orvel
