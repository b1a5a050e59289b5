/*
 * Converts between screen, world and clip space for a camera, and keeps enabled cameras in the
 * list that `main_camera` reads. The conversions all rest on `half_extent`, so a change there
 * moves picking and drawing alike.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.hpp"
#include "engine/scene/live_list.hpp"

namespace engine {

void Camera::on_enable() {
    LiveList<Camera>::add(this);
}

void Camera::on_disable() {
    LiveList<Camera>::remove(this);
}

Camera& main_camera() {
    return *Ref(LiveList<Camera>::latest());
}

Vec2 Camera::half_extent(float depth) const {
    // An orthographic view is equally large at every depth. With size 5 and the full viewport on a
    // 1080x1920 screen, the half width is 5 * 1080 / 1920 = 2.8125.
    const float half_height = orthographic ? size : depth * std::tan(to_radians(field_of_view / 2));
    const Vec2 shape = viewport.size() * screen().size();
    return {half_height * shape.x / shape.y, half_height};
}

Vec3 Camera::screen_to_world(Vec2 screen_point, float depth) const {
    // Runs from -1 to 1 across the viewport: with the full viewport, x = 1080 gives (1 - 0.5) * 2
    // = 1.
    const Vec2 from_centre = (screen_point / screen().size() - viewport.centre()) / viewport.size() * 2.0f;
    return object().position() + object().rotation() * Vec3(from_centre * half_extent(depth), depth);
}

Vec2 Camera::screen_to_plane(Vec2 screen_point) const {
    // Holds for a camera that looks straight along +z: from z = -10 the plane is at depth 10.
    return Vec2(screen_to_world(screen_point, -object().position().z));
}

Vec3 Camera::world_to_screen(Vec3 world_point) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (world_point - object().position());
    // At depth 0 a perspective extent is zero, so `near` stands in to avoid dividing by it.
    const Vec2 from_centre = Vec2(seen) / half_extent(seen.z == 0 ? near : seen.z);
    return {(viewport.centre() + from_centre * viewport.size() / 2.0f) * screen().size(), seen.z};
}

Ray Camera::ray_through(Vec2 screen_point) const {
    const Vec3 origin = screen_to_world(screen_point, near);
    // The second point may lie at any greater depth; 10 units further on gives the direction for
    // both kinds of camera.
    return {origin, unit(screen_to_world(screen_point, near + 10) - origin)};
}

Mat4 Camera::view_projection() const {
    const Vec2 half = half_extent(near);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
    // Shrinks the full clip range of -1 to 1 to the viewport's part of the screen, and moves it
    // there.
    const Mat4 into_viewport =
        compose(Vec3(viewport.centre() * 2.0f - 1.0f, 0), no_rotation, Vec3(viewport.size(), 1));
    return into_viewport * projection *
           glm::inverse(compose(object().drawn_position(), object().rotation(), Vec3{1}));
}

}  // namespace engine
