#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/object.hpp"

namespace engine {

struct CameraDef {
    bool orthographic = false;
    /// Half the visible height of an orthographic camera, in world units.
    float size = 5;
    /// The vertical angle of a perspective camera.
    float field_of_view = 30;
    float near = 0.3f;
    float far = 300;
    Colour backdrop_top = palette::mist;
    Colour backdrop_bottom = palette::blush;
    /// The part of the screen that it draws to, in fractions.
    Rect viewport{{0, 0}, {1, 1}};
    /// A filter over all that it draws, beneath the overlay UI. The material's `surface_code`
    /// defines `vec3 filter_image(vec2 uv)`, and may read `u_image` and `u_aspect`.
    MaterialPtr image_effect;
};

/// Looks along its object's forward axis.
class Camera : public Component, public CameraDef {
public:
    using Def = CameraDef;

    explicit Camera(const Def& def = {}) : Def(def) {}

    Ray ray_through(Vec2 screen_point) const;
    /// `depth` is the distance in front of the camera.
    Vec3 screen_to_world(Vec2 screen_point, float depth) const;
    /// Where a screen point falls in the plane z = 0 of a 2D scene.
    Vec2 screen_to_plane(Vec2 screen_point) const;
    /// Screen pixels in x and y, the depth in z.
    Vec3 world_to_screen(Vec3 world_point) const;
    /// Half the visible width and height at a depth, in world units.
    Vec2 half_extent(float depth = 0) const;

    /// From the world to clip space, as it is drawn.
    Mat4 view_projection() const;

private:
    void on_enable() override;
    void on_disable() override;
};

/// The camera that was switched on last: the running game's, if it has one. Throws with none.
Camera& main_camera();

}  // namespace engine
