#pragma once

#include <memory>

#include "engine/render/bitmap.hpp"

namespace engine {

/// Draws the running scene with OpenGL ES 3.0. A context must be current for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Has the driver make what most 3D scenes need, so that opening the first of them is quick.
    void warm_up();
    /// Draws into its own picture. Unless `even_if_unchanged`, a frame that would look like the last
    /// one is skipped, and the answer is false.
    bool draw(bool even_if_unchanged = false);
    /// Copies the picture to the window.
    void present();
    /// Waits until the GPU has done all that it was given.
    void finish();
    Bitmap screenshot();
    /// Of the last frame that was drawn.
    int draw_calls() const;
    /// How many textures the GPU holds a copy of.
    std::size_t texture_copies() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes_;
};

}  // namespace engine
