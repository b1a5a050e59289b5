/*
 * Builds one log line from an operation, a remark and named arguments.
 */
#include "sdk/channel/default_notes.hpp"

namespace Orvel {

void note(const char* operation, const char* remark,
          std::initializer_list<std::pair<const char*, Value>> arguments) {
    // Leaves before any formatting when logging is off; the arguments themselves were already
    // built by the caller.
    if (!*SdkLog::LOG_MODE) return;
    std::string line = fmt::format("[BaseSdk] {}{}", operation, remark);
    for (const auto& [name, value] : arguments) line += fmt::format(" {}：{}", name, value.text());
    SdkLog::Log(line);
}

bool answer_false(const char* operation) {
    note(operation, " 默认返回:false");
    return false;
}

}  // namespace Orvel
