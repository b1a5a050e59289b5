#pragma once

#include "games/common/game.hpp"

namespace games::soapcarving {

/// The pieces of a bar lie on this layer until they are cut.
inline constexpr int bar_layer = 13;

/// The grid of pieces in each layer, across (x) and along (z), and the size of a piece.
inline constexpr IVec2 grid{8, 16};
inline constexpr Vec3 piece_size{0.2f, 0.15f, 0.2f};

struct SoapKind {
    std::string name;
    /// Whether the bar has a piece at this cell of the grid.
    std::function<bool(IVec2 cell)> has_piece;
    /// The colour of the piece at a cell of a layer (0 on top).
    std::function<Colour(IVec2 cell, int layer)> colour;
};

const std::vector<SoapKind>& soap_kinds();

/// A soap's pieces in one mesh, from the layer `first_layer` down to `last_layer`; the bar stands on
/// y = 0. `is_plain` leaves the pieces' edges sharp, for a small picture.
MeshData soap_mesh(const SoapKind& kind, int first_layer = 0, int last_layer = 5, bool is_plain = false);

/// A soap of layers of pieces, each piece with its cutting sound. Layers below the second show as one
/// mesh until they are switched on.
Template soap_template(const SoapKind& kind, const MaterialPtr& material, const Sound& cut_sound);

/// Where a piece's middle lies in its soap.
Vec3 piece_place(IVec2 cell, int layer);

}  // namespace games::soapcarving
