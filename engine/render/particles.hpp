#pragma once

#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

/// A number, or the two ends to draw one between.
struct Span {
    constexpr Span(float value) : low(value), high(value) {}
    constexpr Span(float from, float to) : low(from), high(to) {}

    float low;
    float high;
};

/// Lengths are world units, or pixels under a canvas; the object's scale plays no part in them.
struct ParticlesDef {
    /// Each particle is one of these sprites (a plain square with none), or else the mesh.
    std::vector<Sprite> sprites;
    MeshPtr mesh;
    MaterialPtr material;
    /// Each particle takes one of these.
    std::vector<Colour> colours{palette::white};
    /// What they turn to by the end of their life.
    std::optional<Colour> end_colour;

    /// How many at each `play`, and then how many a second for `duration` seconds.
    int burst = 0;
    float rate = 0;
    float duration = infinity;
    bool plays_on_enable = true;

    Span life = 1;
    Span size = 0.2f;
    Span speed = 1;
    /// They leave within `spread` degrees of this direction of the object.
    Vec3 direction{0, 1, 0};
    float spread = 180;
    /// Keeps them in the object's xy plane, for 2D scenes and the UI.
    bool flat = false;
    /// The size of the box that they start in.
    Vec3 area{};

    Vec3 gravity{};
    float drag = 0;
    /// Degrees a second, either way. With none, sprites stay upright.
    Span spin = 0;
    /// Spins sprites about a random axis, like confetti. Meshes always do.
    bool tumbles = false;
    /// A sideways drift to and fro, as a speed.
    float sway = 0;
    /// Draws a sprite out along its path by this many seconds of travel.
    float stretch = 0;
    /// The size at the end of life, as a multiple of the first.
    float end_size = 1;
    /// Fractions of life. Opaque meshes grow and shrink instead.
    float fade_in = 0;
    float fade_out = 0.3f;
    bool additive = false;
    /// They move with the object, in place of staying where they were made.
    bool follows_object = false;
    int order = 0;
};

/// Starts afresh whenever its object is switched on.
class Particles : public Behaviour, public ParticlesDef {
public:
    using Def = ParticlesDef;

    explicit Particles(const Def& def) : Def(def) {}

    /// A burst, and the steady flow from its beginning. Particles in flight carry on.
    void play();
    void stop() { flow_left_ = 0; }
    void clear() { particles_.clear(); }
    void emit(int count) { emit_at(object().position(), count); }
    void emit_at(Vec3 position, int count, std::optional<Colour> colour = {});
    bool is_playing() const { return flow_left_ > 0 || !particles_.empty(); }
    int count() const { return static_cast<int>(particles_.size()); }

    void on_animate() override;

private:
    class Painter;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 pole;
        Colour colour;
        float size, angle, spin, phase, life;
        std::size_t sprite;
        float age = 0;
    };

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    Vec3 launch_direction() const;
    void draw(DrawQueue& queue) const;
    void draw_sprite(DrawQueue& queue, const Particle& particle, Vec3 origin) const;
    float presence(const Particle& particle) const;
    float size_of(const Particle& particle) const;
    Colour colour_of(const Particle& particle) const;

    std::vector<Particle> particles_;
    float flow_left_ = 0;
    float owed_ = 0;
};

}  // namespace engine
