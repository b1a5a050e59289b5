#pragma once

#include "games/common/desk_props.hpp"

namespace games::keyboard {

/// The desk's top at y = 0, with a collider that lets go of a key when the finger slides off it.
void add_desk(Object& root, const MaterialPtr& surface, Vec2 tile);

/// Vertex-painted things that stand or lie on their origin.
MeshData latte(Colour glaze, Colour drink);
MeshData macaron(Colour shell);
MeshData sealed_letter();

}  // namespace games::keyboard
