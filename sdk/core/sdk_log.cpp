#include "sdk/core/sdk_log.hpp"

#include <cstdio>

#include "engine/core/log.hpp"

namespace Orvel {

// Lines carry what the phone side replies, which may be of any size: the engine's log cuts each line
// once, to its bound.
void SdkLog::Log(std::string_view text) {
    if (*LOG_MODE) engine::log_info("[ORVEL_VANTOR] {}", text);
}

void write_to_console(const std::exception& failure) {
    std::puts(failure.what());
}

}  // namespace Orvel
