#pragma once

#include "games/presstoys/lightswitches/buttons_script.hpp"

namespace games::lightswitches {

struct SwitchPart {
    /// Takes the switch's colour.
    MeshData enamel;
    MeshData brass;
};

/// A switch that faces -z.
struct SwitchModel {
    SwitchPart plate;
    /// Rocks about x by `throw_degrees`, up for on.
    SwitchPart lever;
    float throw_degrees;
    /// Where the pilot light shows while it is on.
    Vec3 pilot;
    /// From the panel's centre to each switch.
    float spacing;
    Sound click;
};

/// The rules, both switches on `panel`, the pointing hand, and the two lights, still empty and off.
ButtonsScript& add_switches(Object& root, Object& panel, const SwitchModel& model);

/// Calls `apply` every frame with a level that swells to 1 while `light` is on and dies to 0 while it is off.
void add_dimmer(Object& light, std::function<void(float level)> apply);

struct Mood {
    AmbientLight ambient;
    Colour key;
};

/// Takes the whole place from one mood to the other as `light` comes on.
void add_moods(Object& light, Light& key, const Mood& dark, const Mood& bright);

/// A soft additive glow that faces the camera of a scene seen along z.
SpriteRenderer& add_halo(Object& parent, Vec3 position, float size, Colour colour);

struct FestoonDef {
    Vec3 from, to;
    float sag;
    int bulb_count;
    /// Hangs from its origin, with its middle `drop` below.
    MeshPtr bulb;
    float drop;
    MaterialPtr material;
    float halo_size;
};

/// A string of coloured bulbs along which a wave of light runs while `light` is on.
void add_festoon(Object& root, Object& light, const FestoonDef& def);

/// A lamp that swells to `def.intensity` while `light` is on. It is dimmed and never deactivated,
/// since the first lamp in a scene needs other shaders, and loading those would stall the click.
Lamp& add_lamp(Object& light, Vec3 position, const LampDef& def);

/// Such a lamp whose colour sways about `hue`.
void add_coloured_lamp(Object& light, Vec3 position, float range, float hue);

}  // namespace games::lightswitches
