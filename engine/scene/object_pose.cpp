/*
 * Keeps a pose as local position, rotation and scale, and works out the world matrix from them
 * when somebody asks. The setters change a local part and mark the object and what hangs below it
 * as moved; matrix() composes again on the next read and keeps the result. World-space setters
 * first convert into the parent's space, then go through the local ones.
 */
#include "engine/scene/object.hpp"

namespace engine {

Object& Object::set_local_position(Vec3 position) {
    local_position_ = position;
    mark_moved();
    return *this;
}

Object& Object::set_local_rotation(Quat rotation) {
    local_rotation_ = glm::normalize(rotation);
    mark_moved();
    return *this;
}

Object& Object::set_local_scale(Vec3 scale) {
    local_scale_ = scale;
    mark_moved();
    return *this;
}

Quat Object::rotation() const {
    return pose_parent() ? parent_->rotation() * local_rotation_ : local_rotation_;
}

Vec3 Object::world_scale() const {
    const glm::mat3 unturned = glm::transpose(glm::mat3_cast(rotation())) * glm::mat3(matrix());
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

Object& Object::set_position(Vec3 position) {
    // matrix() adds the anchor point to the local position, so it is taken off here.
    return set_local_position((pose_parent() ? parent_->to_local(position) : position) - anchor_point_);
}

Object& Object::set_rotation(Quat rotation) {
    return set_local_rotation(pose_parent() ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::rotate_around(Vec3 point, Vec3 pole, float degrees) {
    const Quat turn = turn_about(pole, degrees);
    set_position(point + turn * (position() - point)).set_rotation(turn * rotation());
}

Vec3 Object::to_local(Vec3 world_point) const {
    const glm::mat3 basis(matrix());
    return glm::determinant(basis) == 0 ? Vec3{} : glm::inverse(basis) * (world_point - position());
}

const Mat4& Object::matrix() const {
    if (moved_) {
        matrix_ = compose(anchor_point_ + local_position_, local_rotation_, local_scale_);
        // Asking the parent clears its mark before ours, which keeps the rule that mark_moved()
        // relies on: below a marked object, whatever follows its pose is marked too.
        if (pose_parent()) matrix_ = parent_->matrix() * matrix_;
        moved_ = false;
        ++pose_version_;
    }
    return matrix_;
}

std::uint32_t Object::pose_version() const {
    // Several moves between two reads raise the version once.
    matrix();
    return pose_version_;
}

Mat4 Object::drawn_matrix() const {
    for (const Object* above = this; above; above = above->pose_parent()) {
        // The nearest correction wins, the object's own first.
        if (above->draw_correction_) return *above->draw_correction_ * matrix();
    }
    return matrix();
}

void Object::set_anchor_point(Vec3 point) {
    if (point == anchor_point_) return;
    anchor_point_ = point;
    mark_moved();
}

void Object::ignore_parent_pose() {
    ignores_parent_pose_ = true;
    mark_moved();
}

void Object::mark_moved() {
    draw_correction_.reset();
    if (moved_) return;  // then everything below is marked already
    moved_ = true;
    for (const auto& each : children_) each->mark_moved();
}

}  // namespace engine
