#pragma once

#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace support {

/// Keeps the log, and fails the test if an error is logged that the test did not claim.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    /// The errors so far, which are thereby expected.
    std::vector<std::string> take_errors();

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    engine::LogListener listener_;
};

}  // namespace support
