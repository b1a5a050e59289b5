#pragma once

#include "games/common/game.hpp"

namespace games::keyboard {

/// The desk's top at y = 0, with a collider that lets go of a key when the finger slides off it.
void add_desk(Object& root, const MaterialPtr& surface, Vec2 tile);

/// Vertex-painted things that stand or lie on their origin.
MeshData mug(Colour glaze, Colour drink);
MeshData pencil(Colour paint);
MeshData macaron(Colour shell);
MeshData succulent();
MeshData sealed_letter();

}  // namespace games::keyboard
