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

/// What every segment and kernel of one game shares.
struct CobLook {
    MeshPtr kernel, collar, core;
    MaterialPtr kernel_finish, collar_finish, core_finish;
};
using Look = std::shared_ptr<const CobLook>;
Look make_cob_look();

/// A kernel: one instanced mesh in a few tints.
Template kernel_template(const Look& look);

/// The segments of the pipe, each a length of cob with bands of kernels and red collars.
std::vector<Template> segment_templates(const Look& look);
/// The last segment: a golden crown to climb into, and the cob's tip.
Template finish_template(const Look& look);

/// The cutter under `parent`: a steel ring whose blades close while "Cut" is set, as its first
/// child's animation.
Object& add_cutter(Object& parent);

}  // namespace games::cornpipe
