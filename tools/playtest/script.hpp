#pragma once

#include <iosfwd>

#include "tools/playtest/driver.hpp"

namespace playtest {

/// Plays a script (see README.md in this folder) and writes its answers to `answers`. A line that is
/// no command throws `std::invalid_argument`; an expectation that fails, or an object that is not
/// there, throws `std::runtime_error`. Both name the line.
void run_script(Driver& driver, std::string_view script, std::ostream& answers, std::uint64_t seed = 1);

}  // namespace playtest
