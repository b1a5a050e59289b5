#pragma once

#include <mutex>

#include "engine/scene/behaviour.hpp"

namespace engine {

/// A recipe for an object and everything below it. `build` fills in the fresh root.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;
};

/// Owns every object, and calls the behaviours in the order they were made.
class World : public Service<World> {
public:
    World();
    ~World();

    /// The hidden parent of the top-level objects.
    Object& root() { return *root_; }

    /// Runs `builder`; the components that it adds wake together once it has returned.
    void build(const Action& builder);

    /// Scenes are numbered in the order they are added.
    void add_scene(std::string name, Action builder);
    /// Takes effect at the start of the next frame. An unknown scene is logged and changes nothing.
    void load_scene(int index);
    void load_scene(std::string_view name);

    /// These two may be called from any thread; the work is done at the start of the next frame.
    void post(Action work);
    void send_message(std::string object_name, std::string method, std::string text);

    void doom(Ref<Object> object) { doomed_objects_.push_back(object); }
    void doom(Ref<Component> component) { doomed_components_.push_back(component); }
    void destroy_everything();

    // --- The phases of a frame, for `Runtime` ---

    void run_posted_work();
    void run_starts();
    void run(void (Behaviour::*callback)());
    void run_destructions();

private:
    friend class Object;
    friend class Behaviour;

    struct Scene {
        std::string name;
        Action builder;
    };

    void admit(Component& component);
    static void awaken(const std::vector<Component*>& components);
    void destroy_now(Object& object);
    void replace_scene(std::size_t index);

    std::unique_ptr<Object> root_;
    std::vector<Scene> scenes_;
    std::vector<Component*>* being_built_ = nullptr;
    std::vector<Ref<Behaviour>> unstarted_;
    std::vector<Ref<Behaviour>> started_;
    std::vector<Ref<Object>> doomed_objects_;
    std::vector<Ref<Component>> doomed_components_;
    std::uint64_t last_serial_ = 0;
    std::mutex posted_mutex_;
    std::vector<Action> posted_;
};

inline World& world() {
    return World::current();
}

/// A new, empty object at the top level.
Object& create_object(std::string name);

/// Builds a template as "<name>(Clone)". The pose that it gives its root counts from `parent`.
Object& instantiate(const Template& recipe, Object* parent = nullptr);
/// The same, at a pose in the world.
Object& instantiate(const Template& recipe, Vec3 position, Quat rotation = no_rotation,
                    Object* parent = nullptr);

/// At the end of the frame. An empty link is fine.
void destroy(Ref<Object> object);
void destroy_after(Object& object, float delay);
void remove_component(Ref<Component> component);

/// Look-ups among the active objects, depth first.
Object* find_object(std::string_view name);
Object* find_tagged(std::string_view tag);
std::vector<Object*> find_all_tagged(std::string_view tag);
std::vector<Object*> active_objects();

}  // namespace engine
