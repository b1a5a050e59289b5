#pragma once

#include <string>

namespace desktop {

/// Draws a phone's toast near the bottom of the screen, in place of any that is showing.
void draw_toast(const std::string& text, bool is_long);

}  // namespace desktop
