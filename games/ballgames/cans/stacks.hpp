#pragma once

#include "games/common/game.hpp"

namespace games::cans {

/// Every level as a template. `label` is the material of all cans but the bomb cans.
std::vector<Template> level_templates(const MaterialPtr& label);
/// A can with this label, for a button.
Sprite can_picture(const TexturePtr& label);

}  // namespace games::cans
