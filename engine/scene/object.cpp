/*
 * Keeps the scene tree and works out which objects in it are active. Parents own their children,
 * so a move takes the pointer out with `detach` and hands it to the new parent. Activity is stored
 * in each object and pushed down the tree only where it changes; the components affected are
 * gathered on the way and go to `World::awaken` together.
 */
#include "engine/scene/object.hpp"

#include <stdexcept>

#include "engine/scene/world.hpp"

namespace engine {

Object::~Object() = default;

Object& Object::add_child(std::string child_name, Vec3 local_position) {
    // The constructor is private, so `make_unique` cannot reach it.
    Object& added = *children_.emplace_back(new Object(std::move(child_name)));
    added.parent_ = this;
    added.active_in_scene_ = active_in_scene_;
    added.local_position_ = local_position;
    return added;
}

Object* Object::parent() const {
    // The hidden root has no parent of its own, which is how a top-level object is told apart.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

Object& Object::top() {
    return parent() ? parent_->top() : *this;
}

bool Object::is_within(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

void Object::set_parent(Object* new_parent, bool keep_world_pose) {
    Object& adopter = new_parent ? *new_parent : world().root();
    if (adopter.is_within(*this)) throw std::logic_error(name + " cannot be put below itself");
    if (&adopter == parent_) return;

    const Vec3 old_position = position();
    const Quat old_rotation = rotation();
    const Vec3 old_scale = world_scale();
    // `detach` finds the object through `parent_`, so it has to run before that is changed.
    adopter.children_.push_back(detach());
    parent_ = &adopter;
    mark_moved();
    for (const auto& component : components_) component->on_reparent();

    if (keep_world_pose) {
        // With a local scale of 1, `world_scale` gives just what is inherited. An old scale of 2
        // under an inherited 4 becomes 0.5; if an inherited axis is 0 there is nothing to divide
        // by, so the old scale is used as it is.
        set_position(old_position).set_rotation(old_rotation).set_local_scale(1);
        const Vec3 inherited = world_scale();
        const bool is_flattened = inherited.x * inherited.y * inherited.z == 0;
        set_local_scale(is_flattened ? old_scale : old_scale / inherited);
    }
    refresh_activity();
}

std::unique_ptr<Object> Object::detach() {
    const auto place = parent_->children_.begin() + sibling_index();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& each : children_) snapshot.push_back(each.get());
    return snapshot;
}

Object* Object::find(std::string_view descendant_name) const {
    for (const auto& each : children_) {
        if (each->name == descendant_name) return each.get();
        if (Object* deeper = each->find(descendant_name)) return deeper;
    }
    return nullptr;
}

int Object::sibling_index() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::set_sibling_index(int index) {
    std::unique_ptr<Object> self = detach();
    auto& siblings = parent_->children_;
    // The count no longer includes this object: among 4 siblings, an index of 9 becomes 3, the
    // last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->child_count()), std::move(self));
}

std::string Object::path() const {
    return parent() ? parent_->path() + "/" + name : name;
}

void Object::set_active(bool active) {
    active_ = active;
    refresh_activity();
}

// Every flag is settled before any callback runs, so callbacks see a consistent tree.
void Object::refresh_activity() {
    std::vector<Component*> changed;
    collect_activity_changes(changed);
    World::awaken(changed);
}

void Object::collect_activity_changes(std::vector<Component*>& changed) {
    const bool active_in_scene = active_ && parent_->active_in_scene_;
    // An object that is switched off itself ends the walk here, as nothing below it changes with
    // its ancestors.
    if (active_in_scene == active_in_scene_) return;
    active_in_scene_ = active_in_scene;
    if (!active_in_scene) ++deactivation_count_;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& each : children_) each->collect_activity_changes(changed);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Set before `admit`, since the component's activity checks go through its object.
    added.object_ = this;
    world().admit(added);
    return added;
}

std::vector<Component*> Object::all_components() const {
    std::vector<Component*> found;
    collect_components(found);
    return found;
}

void Object::collect_components(std::vector<Component*>& found) const {
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& each : children_) each->collect_components(found);
}

}  // namespace engine
