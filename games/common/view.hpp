#pragma once

#include "games/common/game.hpp"

namespace games {

/// The orthographic size at which `width` world units fill the screen's width.
inline float size_for_width(float width) {
    return width * screen().height() / screen().width() * 0.5f;
}
inline void fit_camera_to_width(float width) {
    main_camera().size = size_for_width(width);
}

struct ViewDef {
    /// The point that the camera looks at.
    Vec3 target{};
    /// How far it looks down: 0 is along z at a 2D scene or a wall, 90 straight down on a table.
    float pitch = 0;
    float yaw = 0;
    float distance = 30;
    bool orthographic = false;
    /// The width and height round the target that stay in view on every shape of screen, clear of
    /// the margins. Leave it out for a camera whose size or field of view the game sets itself.
    Vec2 keeps_in_view{};
    /// In screen pixels.
    float top_margin = kit::hub_bar_height;
    float bottom_margin = 0;
    Colour backdrop_top = palette::mist;
    Colour backdrop_bottom = palette::blush;
};

/// The game's camera, named "Camera".
Camera& add_camera(Object& root, const ViewDef& def);

/// Turns a camera made with `keeps_in_view` to another target and what must stay in view round it:
/// for a game whose levels differ in size.
void keep_in_view(Camera& camera, Vec3 target, Vec2 keeps_in_view);

/// The game's key light, with its shadows centred on `centre`.
Light& add_light(Object& root, const LightDef& def, Vec3 centre = {});

/// A picture that covers the screen behind everything. Draw it 9:21, with what matters in the middle 3:4.
Image& add_backdrop(Object& root, const Sprite& picture);

/// Lets the backdrop show, with the shadows that fall on a plane through `centre` that faces `normal`.
Object& add_shadow_catcher(Object& root, Vec2 size, Vec3 centre = {}, Vec3 normal = axis::up);

/// Darkens the floor just beneath its object, fading as the object rises: what grounds a loose thing.
class ContactShadow : public Drawable {
public:
    ContactShadow(float shadow_radius, Plane resting_plane) : radius(shadow_radius), floor(resting_plane) {
        order = -100;
    }

    float radius;
    Plane floor;
    Colour colour = rgb(0x32245E, 0.5f);

    void draw(DrawQueue& queue) override;

private:
    Sprite blot_ = sprites::glow();
};

}  // namespace games
