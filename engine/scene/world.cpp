/*
 * Owns the object tree and takes components through their life: admitted, woken, started, called
 * in order of creation, and destroyed. New components wake at once, or together when they come
 * from a builder. Behaviours that become live queue for run_starts(), which run() calls before its
 * own callbacks. Destruction is queued as well, and run_destructions() empties those queues; work
 * from other threads waits under a mutex for run_posted_work().
 */
#include "engine/scene/world.hpp"

#include <utility>

namespace engine {
namespace {

void collect_active(const Object& parent, std::vector<Object*>& found) {
    for (int i = 0; i < parent.child_count(); ++i) {
        Object& child = parent.child(i);
        if (!child.is_active()) continue;
        found.push_back(&child);
        collect_active(child, found);
    }
}

Object* first_active_with(std::string Object::*field, std::string_view value) {
    const std::vector<Object*> objects = active_objects();
    const auto match = std::ranges::find(objects, value, field);
    return match == objects.end() ? nullptr : *match;
}

Object& build_instance(const Template& recipe, Object* parent, const std::function<void(Object&)>& place) {
    Object& instance = (parent ? *parent : world().root()).add_child(recipe.name + "(Clone)");
    try {
        world().build([&] {
            recipe.build(instance);
            // Placed within the build, so components find the final pose when they wake.
            place(instance);
        });
    } catch (...) {
        destroy(instance);
        throw;
    }
    return instance;
}

bool made_earlier(const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
    return a->serial() < b->serial();
}

}  // namespace

void Behaviour::on_liveness_change() {
    // May queue a behaviour twice, if it goes off and on before starting; run_starts() skips the
    // second entry.
    if (is_live() && !started_) world().unstarted_.emplace_back(*this);
}

World::World() : root_(new Object("")) {}

World::~World() {
    destroy_everything();
}

void World::admit(Component& component) {
    component.serial_ = ++last_serial_;
    component.held_ = being_built_ != nullptr;
    component.on_attach();
    if (being_built_) {
        being_built_->push_back(&component);
    } else {
        awaken({&component});
    }
}

void World::awaken(const std::vector<Component*>& components) {
    // Two passes, so that a component finds its fellows created by the time it is enabled.
    for (Component* component : components) component->create_if_due();
    for (Component* component : components) component->refresh_liveness();
}

void World::build(const Action& builder) {
    if (being_built_) return builder();  // a template inside a template wakes with the outer one

    std::vector<Component*> built;
    being_built_ = &built;
    try {
        builder();
    } catch (...) {
        // Left set, it would point at a vector that is gone.
        being_built_ = nullptr;
        throw;
    }
    // Cleared before waking, so that components added by on_create() wake by themselves and do not
    // grow `built` during the walk.
    being_built_ = nullptr;
    for (Component* component : built) component->held_ = false;
    awaken(built);
}

void World::add_scene(std::string name, Action builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

void World::load_scene(int index) {
    if (index < 0 || index >= std::ssize(scenes_)) return log_warning("there is no scene number {}", index);
    post([this, index] { replace_scene(static_cast<std::size_t>(index)); });
}

void World::load_scene(std::string_view name) {
    const auto scene = std::ranges::find(scenes_, name, &Scene::name);
    if (scene == scenes_.end()) return log_warning("there is no scene named \"{}\"", name);
    load_scene(static_cast<int>(scene - scenes_.begin()));
}

void World::replace_scene(std::size_t index) {
    for (Object* object : root_->children()) {
        if (!object->persistent_) destroy(object);
    }
    // Destroyed now and not at the end of the frame, so look-ups from the new scene's builder do
    // not find the old objects.
    run_destructions();
    build(scenes_[index].builder);
}

void World::post(Action work) {
    const std::scoped_lock lock(posted_mutex_);
    posted_.push_back(std::move(work));
}

void World::send_message(std::string object_name, std::string method, std::string text) {
    post([object_name, method, text] {
        // Looked up when the work runs, so the receiver may be made after the message was sent.
        Object* receiver = find_object(object_name);
        if (!receiver) return log_warning("no object \"{}\" to take the message {}", object_name, method);
        for_each_behaviour(*receiver, [&](Behaviour& behaviour) { behaviour.on_message(method, text); });
    });
}

void World::run_posted_work() {
    std::vector<Action> work;
    {
        // The lock is let go before the work runs: work that posts more would otherwise lock the
        // mutex twice. What it posts waits for the next call.
        const std::scoped_lock lock(posted_mutex_);
        work.swap(posted_);
    }
    for (const Action& each : work) guarded("posted work", each);
}

void World::run_starts() {
    // Behaviours that come alive during on_start() form another batch and start in the same call.
    while (!unstarted_.empty()) {
        std::vector<Ref<Behaviour>> batch = std::exchange(unstarted_, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, made_earlier);
        for (const Ref<Behaviour>& behaviour : batch) {
            if (behaviour->started_ || !behaviour->is_live()) continue;
            // Set first, so a start that throws is not tried again.
            behaviour->started_ = true;
            // Keeps the list in serial order for late starters: with 1 and 3 started, 2 goes
            // between them.
            started_.insert(std::ranges::upper_bound(started_, behaviour, made_earlier), behaviour);
            guarded(behaviour->object().name, [&] { behaviour->on_start(); });
        }
    }
}

void World::run(void (Behaviour::*callback)()) {
    run_starts();
    for (const Ref<Behaviour>& link : started_) {
        Behaviour& behaviour = *link;
        if (behaviour.is_live()) guarded(behaviour.object().name, [&] { (behaviour.*callback)(); });
    }
}

void World::run_destructions() {
    // Goes round until both queues are empty, since callbacks may doom more. Each queue is swapped
    // out first, as it may grow while it is walked.
    while (!doomed_objects_.empty() || !doomed_components_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomed_components_, {})) {
            if (!component) continue;
            component->retire();
            std::erase_if(component->object().components_,
                          [target = component.get()](const auto& each) { return each.get() == target; });
        }
        for (const Ref<Object>& object : std::exchange(doomed_objects_, {})) {
            if (object) destroy_now(*object);
        }
        // run() and the ordered insertion use these links without a check for empty ones.
        std::erase(started_, nullptr);
    }
}

void World::destroy_now(Object& object) {
    // Comes first, so that on_disable() is called before on_destroy().
    object.set_active(false);
    for (Component* component : object.all_components()) component->retire();
    object.detach();
}

void World::destroy_everything() {
    while (root_->child_count() > 0) {
        // Asks for the count afresh each round, so objects created by callbacks on the way go too.
        destroy(root_->child(root_->child_count() - 1));
        run_destructions();
    }
}

Object& create_object(std::string name) {
    return world().root().add_child(std::move(name));
}

Object& instantiate(const Template& recipe, Object* parent) {
    return build_instance(recipe, parent, [](Object&) {});
}

Object& instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent) {
    return build_instance(recipe, parent,
                          [&](Object& root) { root.set_position(position).set_rotation(rotation); });
}

void destroy(Ref<Object> object) {
    world().doom(object);
}

void destroy_after(Object& object, float delay) {
    // Holds a link, so an object that is destroyed earlier is not touched.
    scheduler().call_after(object, delay, [link = Ref(object)] { destroy(link); });
}

void remove_component(Ref<Component> component) {
    world().doom(component);
}

Object* find_object(std::string_view name) {
    return first_active_with(&Object::name, name);
}

Object* find_tagged(std::string_view tag) {
    return first_active_with(&Object::tag, tag);
}

std::vector<Object*> find_all_tagged(std::string_view tag) {
    std::vector<Object*> objects = active_objects();
    std::erase_if(objects, [tag](const Object* object) { return object->tag != tag; });
    return objects;
}

std::vector<Object*> active_objects() {
    std::vector<Object*> found;
    collect_active(world().root(), found);
    return found;
}

}  // namespace engine
