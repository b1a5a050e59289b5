#pragma once

#include "engine/core/colour.hpp"
#include "engine/core/service.hpp"
#include "engine/scene/live_list.hpp"
#include "engine/scene/object.hpp"

namespace engine {

struct LightDef {
    /// Towards the light. The default is the upper left of a table that is seen from above.
    Vec3 towards{-0.42f, 0.82f, 0.4f};
    /// Away from the surface that things rest on.
    Vec3 up{0, 1, 0};
    Colour colour;
    float intensity = 1;
    /// Shadows are cast within this distance of the light's object; keep it tight.
    /// 0 fits it round whatever casts a shadow.
    float reach = 0;
    /// The width of a shadow's soft edge on a floor, as a fraction of `reach`.
    float shadow_softness = 0.035f;

    /// For a camera that looks along z at things lying flat against a wall or a board.
    static LightDef facing_wall(float reach) {
        return {.towards = {-0.4f, 0.45f, -0.8f}, .up = {0, 0, -1}, .reach = reach};
    }
    /// For a camera that looks along z at things standing on a floor.
    static LightDef facing_stage(float reach) { return {.towards = {-0.45f, 0.75f, -0.5f}, .reach = reach}; }
};

/// The key light, which casts the shadows. Only the one that was switched on last shines.
class Light : public Component, public LightDef {
public:
    using Def = LightDef;

    explicit Light(const Def& def = {}) : Def(def) {}

private:
    void on_enable() override { LiveList<Light>::add(this); }
    void on_disable() override { LiveList<Light>::remove(this); }
};

struct LampDef {
    Colour colour;
    float intensity = 1;
    float range = 5;
};

/// A point of light without shadows, on lit and matte surfaces.
class Lamp : public Component, public LampDef {
public:
    using Def = LampDef;
    static constexpr std::size_t max_shining = 8;

    explicit Lamp(const Def& def = {}) : Def(def) {}

private:
    void on_enable() override { LiveList<Lamp>::add(this); }
    void on_disable() override { LiveList<Lamp>::remove(this); }
};

/// Multiplies the studio's light from above and from below.
struct AmbientLight {
    Colour sky;
    Colour ground;
};

struct Ambience : Service<Ambience> {
    AmbientLight light;
};

inline AmbientLight& ambient_light() {
    return Ambience::current().light;
}

}  // namespace engine
