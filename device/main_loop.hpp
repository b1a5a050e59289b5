#pragma once

#include "device/window.hpp"
#include "device/window_phone.hpp"
#include "engine/runtime.hpp"

namespace desktop {

/// Runs logic frames on the wall clock and draws what changed, until the app quits.
void run_main_loop(Window& window, WindowPhone& phone, engine::Runtime& runtime);

}  // namespace desktop
