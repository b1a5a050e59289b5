#pragma once

#include "games/presstoys/soapbubbles/manage_bubble.hpp"

namespace games::soapbubbles {

inline constexpr float scene_width = 5.8f;
/// The bottom of the screen on every shape of screen, so that a bubble always restarts out of sight.
inline constexpr float scene_floor = -5;

enum Order {
    backdrop_order,
    scenery_order,
    flock_order = 10,
    foreground_order = 200,
    burst_order = 300,
};

struct FlockDef {
    const char* backdrop;
    /// Floater k is named "<name><k>".
    const char* name;
    /// How many there are for each unit of the screen's height.
    float density;
    Span radius;
    Span rise_speed;
    Span pulse_speed;
    Sound pop;
    /// What flies out from under the finger.
    ParticlesDef burst;
    /// Gives a floater its pictures, for a radius of 1.
    std::function<void(ScriptBubble& floater, int index)> dress;
};

/// The camera, the backdrop, the manager and all that floats.
void add_flock(Object& root, const FlockDef& def);

/// A picture as wide as the screen that stands on its lower edge.
SpriteRenderer& add_full_width(Object& root, std::string name, const Sprite& picture, int order);

}  // namespace games::soapbubbles
