#pragma once

#include "games/common/game.hpp"

namespace games::goldcutter {

// The bars lie along x, one above another, and the saw rises behind them in the plane x = 0.
inline constexpr float bar_heights[] = {1.45f, 2.75f, 4.05f};
inline constexpr float bar_thickness = 0.56f, bar_width = 0.72f, slice_length = 0.46f;
inline constexpr float saw_radius = 1.02f, saw_z = 0.56f;

struct GoldMeshes {
    /// Its cut end is at x = 0.
    MeshData bar;
    /// Centred.
    MeshData slice;
};

/// A bar, really cut in two.
GoldMeshes cut_gold();
MaterialPtr gold_material();

/// Adds the motor and its carriage to the cutter, and returns the disc, which spins about x.
Object& add_saw(Object& cutter);
void add_frame(Object& root);
/// The slope that the slices land on, with its collider.
Object& add_chute(Object& root);
/// Returns a collider that is hidden in its heap of gold.
Object& add_chest(Object& root, const MaterialPtr& gold);
void add_vault(Object& root, const MaterialPtr& gold);

}  // namespace games::goldcutter
