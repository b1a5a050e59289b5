#pragma once

#include "engine/render/texture.hpp"

namespace engine {

/// Smooth noise in about -1..1, with features one unit apart. It repeats every `period` units.
float noise(Vec2 point, IVec2 period = IVec2{256});
/// Several octaves of it.
float fractal_noise(Vec2 point, int octaves = 4, IVec2 period = IVec2{256});
/// A fixed number in 0..1 for each pair.
float hash01(int x, int y = 0);

/// Seamless, near-white detail, to be multiplied by a material's or an image's colour.
namespace textures {
/// The grain runs along x.
TexturePtr wood();
TexturePtr felt();
TexturePtr grass();
TexturePtr stone();
TexturePtr paper();
}  // namespace textures

}  // namespace engine
