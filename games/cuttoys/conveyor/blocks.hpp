#pragma once

#include "games/common/game.hpp"

namespace games::conveyor {

/// A loaf with the same section from end to end.
struct BlockKind {
    /// Its picture, `art/<name>.svg`, shows the section.
    const char* name;
    int slices;
    /// Along z, standing on y = 0 and below the raised knife.
    MeshData (*shape)(float length);
    float roughness;
    float curl_radius;
    /// 0 is soft and wet, 1 is crisp.
    float crispness;
    Colour crumbs;
};

const std::vector<BlockKind>& block_kinds();

/// Adds the block, ready to be sliced, on y = 0 with its front at `front` on x.
Object& add_block(Object& parent, const BlockKind& kind, float front);
Sprite block_picture(const BlockKind& kind);

/// Gives a new slice the edges that it needs to curl smoothly.
void prepare_to_curl(Object& slice);
/// Makes a slice collide in the shape that it is drawn in.
void fit_collider_to_curl(Object& slice);

}  // namespace games::conveyor
