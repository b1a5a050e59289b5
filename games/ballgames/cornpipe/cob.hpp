#pragma once

#include "games/common/game.hpp"

namespace games::cornpipe {

namespace cob {
/// Of the core, and of the kernels' centres round it.
inline constexpr float core_radius = 0.92f;
inline constexpr float kernel_radius = 1.08f;
inline constexpr float segment_height = 10;
/// The cutter's reach, open; it closes on the kernels.
inline constexpr float cutter_radius = 2.25f;
}  // namespace cob

/// A kernel, shared by every cob: one instanced mesh in a few tints.
Template kernel_template();

/// The segments of the pipe, each a length of cob with bands of kernels and red collars.
std::vector<Template> segment_templates();
/// The last segment: a golden crown to climb into, and the cob's tip.
Template finish_template();

/// The cutter under `parent`: a steel ring whose blades close while "Cut" is set, as its first
/// child's animation.
Object& add_cutter(Object& parent);

}  // namespace games::cornpipe
