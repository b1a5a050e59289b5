#pragma once

#include "games/common/game.hpp"

namespace games {

/// The small things that stand about on a desk or a table, vertex-coloured so that each scene can draw
/// all of its props as one mesh. Each is one unit in its main measure: scale it to the scene.

constexpr Colour cocoa = rgb(0x8A5A44);

/// A mug one unit tall, standing on the origin with its handle towards +x, filled near the brim.
MeshData mug_mesh(Colour glaze, Colour drink = cocoa);

/// A six-sided pencil whose barrel is one unit long, lying along x with its point at +x and resting on
/// y = 0: sharpened wood and lead beyond the barrel at +x, a metal band and an eraser at the other end.
MeshData pencil_mesh(Colour paint);

/// A plump succulent in a terracotta pot one unit tall, standing on the origin; the leaves blush at
/// their tips.
MeshData potted_succulent_mesh();

}  // namespace games
