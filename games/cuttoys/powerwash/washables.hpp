#pragma once

#include "games/common/game.hpp"

namespace games::powerwash {

/// The names of the ten things to wash.
const std::vector<std::string>& washable_names();
/// A thing's dense, even mesh: it stands on y = 0, about 2.5 across, and its texture coordinates
/// pick colours from `swatches()`. Made the first time that it is asked for.
const MeshData& washable_mesh(int thing);
/// The same thing in a few triangles, for its picture.
MeshData washable_picture(int thing);
/// The colours that the meshes pick, a cell each in a row.
TexturePtr swatches();
/// Shows a washable's own colours, from `swatches()`, where its vertex colours are clean, and mud where
/// they are dirty.
MaterialPtr washable_material(TexturePtr colours);

/// Splits the triangles until no edge is longer than `longest`.
MeshData subdivided(const MeshData& mesh, float longest);

}  // namespace games::powerwash
