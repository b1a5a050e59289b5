#pragma once

#include <cstdint>

#include "engine/core/ref.hpp"

namespace engine {

class Object;

/// A part of an object. `object()` is not yet usable in a constructor: use `on_create`.
class Component : public Referable {
public:
    Object& object() const { return *object_; }

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, and on an object that is active in the scene.
    bool is_live() const { return live_; }
    /// Rises with every component made.
    std::uint64_t serial() const { return serial_; }

protected:
    /// Once, when the object is first active and its whole template is built and wired.
    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    /// Only after `on_create` has run.
    virtual void on_destroy() {}

    /// Hooks for the engine's own components.
    virtual void on_attach() {}
    virtual void on_reparent() {}
    virtual void on_liveness_change() {}

private:
    friend class Object;
    friend class World;

    void create_if_due();
    void refresh_liveness();
    void retire();

    Object* object_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool held_ = false;  // its template is still being built
    bool created_ = false;
    bool live_ = false;
    bool retired_ = false;
};

}  // namespace engine
