#pragma once

#include "tools/playtest/driver.hpp"

namespace playtest {

/// Plays at random for a while: taps, drags, holds, second fingers, cancels, tilts and shakes. It
/// spares the hub's buttons, and leaves no finger down and the phone level.
void run_monkey(Driver& driver, Random& random, float real_seconds);

}  // namespace playtest
