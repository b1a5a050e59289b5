/*
 * Advances the two mirror angles each frame and hands them, in radians, to the camera's image
 * effect in the late frame.
 */
#include "games/presstoys/kaleidoscope/mirror.hpp"

namespace games::kaleidoscope {
namespace {

void advance(float& degrees, float speed) {
    degrees += game_time().delta() * speed;
    if (degrees > 360) degrees = 0;
}

}  // namespace

void Mirror::on_frame() {
    advance(_roll, ChangeSpeedRotation);
    advance(_offset, ChangeSpeedoffset);
}

void Mirror::on_late_frame() {
    // Made here and not on creation, because the scene fills in the shader code after adding the
    // component.
    if (!_material)
        object().get<Camera>().image_effect = _material = make_material({.surface_code = _shader});
    _material->set("_Divisor", tau / static_cast<float>(std::max(_repeat, 1)));
    _material->set("_Offset", to_radians(_offset));
    _material->set("_Roll", to_radians(_roll));
    _material->keywords.clear();
    if (_symmetry) _material->keywords.insert("SYMMETRY_ON");
}

}  // namespace games::kaleidoscope
