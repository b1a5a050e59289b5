#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A node of the scene: a pose, ordered children and components. Its parent owns it.
class Object final : public Referable {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    /// 0..31, for the masks of rays and colliders.
    int layer = 0;

    // --- Tree ---

    Object& add_child(std::string child_name, Vec3 local_position = {});
    /// Null at the top level.
    Object* parent() const;
    /// The top-level object above this one, or this one.
    Object& top();
    /// Null moves it to the top level. It becomes the last child.
    void set_parent(Object* new_parent, bool keep_world_pose = true);
    bool is_within(const Object& ancestor) const;

    int child_count() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A snapshot, so the tree may be changed while walking it.
    std::vector<Object*> children() const;
    /// The first descendant of that name, depth first, active or not.
    Object* find(std::string_view descendant_name) const;
    int sibling_index() const;
    void set_sibling_index(int index);
    /// "Top/Middle/This".
    std::string path() const;

    // --- Activity ---

    bool is_active() const { return active_; }
    /// Active, and so is everything above it.
    bool is_active_in_scene() const { return active_in_scene_; }
    void set_active(bool active);
    /// Rises each time it stops being active in the scene.
    int deactivation_count() const { return deactivation_count_; }
    void keep_across_scenes() { persistent_ = true; }

    // --- Components ---

    /// Outside a template, the component's `on_create` has run by the time this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// For components that are made from a definition struct: `add<Body>({.mass = 2})`.
    template <class T>
    T& add(const typename T::Def& definition) {
        return static_cast<T&>(attach(std::make_unique<T>(definition)));
    }

    template <class T>
    T* try_get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& get() const {
        T* match = try_get<T>();
        if (!match) throw_empty_ref(typeid(T));
        return *match;
    }
    /// On this object or the nearest one above it.
    template <class T>
    T* find_above() const {
        T* match = try_get<T>();
        return match || !parent_ ? match : parent_->find_above<T>();
    }
    /// On this object and everything below it, depth first, active or not.
    template <class T>
    std::vector<T*> find_below() const {
        std::vector<T*> matches;
        for (Component* component : all_components()) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- Pose, relative to the parent ---

    Vec3 local_position() const { return local_position_; }
    Quat local_rotation() const { return local_rotation_; }
    Vec3 local_euler() const { return euler_angles(local_rotation_); }
    Vec3 local_scale() const { return local_scale_; }
    Object& set_local_position(Vec3 position);
    Object& set_local_rotation(Quat rotation);
    Object& set_local_euler(Vec3 degrees) { return set_local_rotation(euler(degrees)); }
    Object& set_local_scale(Vec3 scale);
    Object& set_local_scale(float scale) { return set_local_scale(Vec3{scale}); }

    // --- Pose, in the world (under a canvas: in screen pixels) ---

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const;
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 world_scale() const;
    Object& set_position(Vec3 position);
    Object& set_rotation(Quat rotation);
    Object& set_euler(Vec3 degrees) { return set_rotation(euler(degrees)); }

    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }
    void move_by(Vec3 world_offset) { set_position(position() + world_offset); }
    /// About its own axes.
    void rotate_by(Vec3 degrees) { set_local_rotation(local_rotation_ * euler(degrees)); }
    void rotate_around(Vec3 point, Vec3 pole, float degrees);
    void look_at(Vec3 target, Vec3 upwards = axis::up) {
        set_rotation(look_rotation(target - position(), upwards));
    }

    Vec3 to_world(Vec3 local_point) const { return transform_point(matrix(), local_point); }
    Vec3 to_local(Vec3 world_point) const;
    const Mat4& matrix() const;
    /// Changes whenever the world pose may have.
    std::uint32_t pose_version() const;

    /// Where it is drawn: a moving body, and all below it, is shown between two physics steps.
    Mat4 drawn_matrix() const;
    Vec3 drawn_position() const { return Vec3(drawn_matrix()[3]); }

    // --- For the engine's own components ---

    /// Takes the world pose to the drawn one, until the pose is next written.
    void set_draw_correction(std::optional<Mat4> correction) { draw_correction_ = correction; }
    const std::optional<Mat4>& draw_correction() const { return draw_correction_; }
    /// The point of the parent that `local_position` counts from.
    void set_anchor_point(Vec3 point);
    void ignore_parent_pose();

private:
    friend class World;

    explicit Object(std::string object_name) : name(std::move(object_name)) {}

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> detach();
    std::vector<Component*> all_components() const;
    void collect_components(std::vector<Component*>& found) const;
    void refresh_activity();
    void collect_activity_changes(std::vector<Component*>& changed);
    const Object* pose_parent() const { return ignores_parent_pose_ ? nullptr : parent_; }
    void mark_moved();

    Object* parent_ = nullptr;  // the world's hidden root at the top level
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool active_in_scene_ = true;
    bool persistent_ = false;
    bool ignores_parent_pose_ = false;
    int deactivation_count_ = 0;

    Vec3 local_position_{};
    Quat local_rotation_ = no_rotation;
    Vec3 local_scale_{1};
    Vec3 anchor_point_{};
    std::optional<Mat4> draw_correction_;
    mutable Mat4 matrix_{1};
    mutable bool moved_ = true;
    mutable std::uint32_t pose_version_ = 0;
};

}  // namespace engine
