#pragma once

#include "engine/geometry/mesh_data.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

struct PortraitDef {
    /// How the model is turned before it is seen along z. {-90, 0, 0} looks straight down on it.
    Vec3 turn{-25, 0, 0};
    Colour tint;
    TexturePtr texture;
    float gloss = 0.5f;
    int pixels = 144;
};

/// A small shaded picture of a model, for a button. `model` is asked only once it is on show.
Sprite portrait(std::function<MeshData()> model, const PortraitDef& def = {});

}  // namespace engine
