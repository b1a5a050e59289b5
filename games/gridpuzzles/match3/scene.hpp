#pragma once

#include "engine/scene/object.hpp"

namespace games::match3 {

/// Snack Match: seven snacks on a picnic tray.
void build(engine::Object& root);
/// Jewel Match: seven cut jewels in a velvet case.
void build_jewels(engine::Object& root);

}  // namespace games::match3
