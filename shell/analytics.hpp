#pragma once

#include "sdk/orvel_sdk.hpp"

namespace shell {

// A failure on the Java side is logged, and never stops the step that was being reported.

inline void track(const std::string& event, const Orvel::KVItems& items) {
    engine::guarded("analytics",
                    [&] { Orvel::OrvelSdk::Instance().Track(event, items, Orvel::EventLevel::Level_0); });
}

inline void track_one(const std::string& event, const std::string& key, const std::string& value) {
    engine::guarded("analytics", [&] {
        Orvel::OrvelSdk::Instance().Track(event, key, value, Orvel::EventLevel::Level_0);
    });
}

/// The "ue" event of a screen.
inline void track_screen(const char* screen_name, const char* what_happened, const char* scene) {
    track("ue", {{"ue", screen_name}, {"ue_action", what_happened}, {"scene", scene}});
}

}  // namespace shell
