#pragma once

#include <initializer_list>

#include "sdk/core/sdk_log.hpp"
#include "sdk/json/value.hpp"

// The debug lines of operations that a channel leaves at their default.
namespace Orvel {

namespace remark {
inline constexpr const char* empty = "  空实现！";
inline constexpr const char* unsupported = "  不支持！";
inline constexpr const char* unimplemented = "  未实现！";
inline constexpr const char* fails = " 不支持！ 默认触发失败回调";
inline constexpr const char* returns_nothing = "  不支持！ 返回空";
}  // namespace remark

void note(const char* operation, const char* remark,
          std::initializer_list<std::pair<const char*, Value>> arguments = {});
bool answer_false(const char* operation);

/// Both wordings reach callers as failure texts.
inline constexpr const char* no_support = "no support";
inline constexpr const char* not_support = "not support";

}  // namespace Orvel
