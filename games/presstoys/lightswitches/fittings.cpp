/*
 * Builds the two switches and ties lamps, halos and colours to a light, which is an object that
 * the switch script makes active or inactive. Dimmers watch that flag, ease a level between 0 and
 * 1 and hand it to a callback, so things fade instead of jumping. add_switches comes before the
 * functions that take a light, since it makes both lights. The callbacks hold references to lamps
 * and renderers, which must live as long as the dimmers do.
 */
#include "games/presstoys/lightswitches/fittings.hpp"

#include "games/common/hud.hpp"

namespace games::lightswitches {
namespace {

// Moves its level at a steady rate and on from wherever it stands, so a flip in mid-fade turns
// back without a jump.
class Dimmer : public Behaviour {
public:
    Dimmer(Object& light, std::function<void(float)> apply) : light_(light), apply_(std::move(apply)) {}

    void on_late_frame() override {
        constexpr float warm_up_seconds = 0.12f, cool_down_seconds = 0.3f;
        const bool is_on = light_->is_active();
        level_ = move_towards(level_, is_on ? 1.0f : 0.0f,
                              game_time().delta() / (is_on ? warm_up_seconds : cool_down_seconds));
        // Squaring makes a rise start gently: at level 0.5 the callback gets 0.25, while 0 and 1
        // stay as they are.
        apply_(level_ * level_);
    }

private:
    void on_create() override { apply_(0); }

    Ref<Object> light_;
    std::function<void(float)> apply_;
    float level_ = 0;
};

/// Keeps the middle of a piece of UI over a thing in the scene.
class PointAt : public Behaviour {
public:
    explicit PointAt(Object& target) : target_(target) {}

    void on_late_frame() override {
        object().set_position({Vec2(main_camera().world_to_screen(target_->position())), 0});
    }

private:
    Ref<Object> target_;
};

void add_parts(Object& target, const SwitchPart& part, const MaterialPtr& enamel, const MaterialPtr& brass) {
    target.add<MeshRenderer>(make_mesh(part.enamel), enamel);
    target.add<MeshRenderer>(make_mesh(part.brass), brass);
}

/// One of a lever's two places, into which it snaps whenever it is shown.
void snap_when_shown(Object& lever, float angle) {
    // With a throw of 34 the on lever starts at -13.6 degrees and swings to 34, passing it a
    // little before it settles, as OutBack does. The off lever gets -34 and mirrors this.
    constexpr float snap_seconds = 0.14f;
    lever.add<Animator>(
        Clip(snap_seconds)
            .rotation(lever, {{0, {-angle * 0.4f, 0, 0}}, {snap_seconds, {angle, 0, 0}, Ease::OutBack}}));
}

struct Switch {
    Object& body;
    Object& on;
    Object& off;
};

Switch add_switch(Object& panel, std::string name, const SwitchModel& model, Colour colour, Colour pilot,
                  float x) {
    // A little light of their own keeps the switches easy to find in the dark.
    const MaterialPtr enamel = make_material({.colour = colour,
                                              .roughness = 0.16f,
                                              .softness = 0.4f,
                                              .emission = blend(palette::black, colour, 0.33f)});
    const MaterialPtr brass = materials::metal(rgb(0xFFCE7A));
    brass->emission = rgb(0x604420);
    Object& body = panel.add_child(std::move(name), {x, 0, 0});
    add_parts(body, model.plate, enamel, brass);
    // The collider sits on the body and not on a look, so the switch can be hit in either state.
    // It is larger than the plate by 0.3 in width and height.
    body.add<Collider>({.shape = shape::Box{model.plate.enamel.bounds().size() + Vec3{0.3f, 0.3f, 1}}});

    const auto add_look = [&](const char* look_name, float angle) -> Object& {
        Object& look = body.add_child(look_name);
        Object& lever = look.add_child("Lever");
        add_parts(lever, model.lever, enamel, brass);
        snap_when_shown(lever, angle);
        return look;
    };
    Object& on = add_look("On", model.throw_degrees);
    // The off look has to be the one shown at first: flip reads the on look to learn the state,
    // and the lights start inactive too.
    on.set_active(false);
    add_halo(on, model.pilot, 1, pilot.with_alpha(0.7f));
    add_sprite(on, "Pilot",
               {.sprite = sprites::disc(), .size = Vec2{0.2f}, .order = 1, .colour = pilot.lighter(0.2f)},
               model.pilot);
    return {body, on, add_look("Off", -model.throw_degrees)};
}

Object& add_unlit(Object& root, std::string name) {
    Object& light = root.add_child(std::move(name));
    light.set_active(false);
    return light;
}

}  // namespace

ButtonsScript& add_switches(Object& root, Object& panel, const SwitchModel& model) {
    auto& script = root.add<ButtonsScript>();
    root.add<ButtonTouchScript>();
    script.SoundofButton = root.add<AudioSource>({.sound = model.click});
    script.WhiteLight = add_unlit(root, "WhiteLight");
    script.AnimatedLight = add_unlit(root, "AnimatedLight");

    const Switch white =
        add_switch(panel, "WhiteSwitch", model, rgb(0xFFFAF2), palette::orange, -model.spacing);
    // Both tags must match the strings that ButtonTouchScript picks by.
    white.body.tag = "whitebutton";
    script.ButtonOneOn = white.on;
    script.ButtonOneOff = white.off;
    const Switch black = add_switch(panel, "BlackSwitch", model, rgb(0x3C3C6C), rgb(0xFF5CC8), model.spacing);
    black.body.tag = "blackbutton";
    script.ButtonTwoOn = black.on;
    script.ButtonTwoOff = black.off;

    script.hand = add_hint(add_hud(root), {.hides_on_touch = false, .hand_hides_on_touch = false});
    script.hand->add<PointAt>(white.body);
    return script;
}

void add_dimmer(Object& light, std::function<void(float)> apply) {
    // The dimmer goes on the parent because it must keep running while the light is inactive, to
    // fade things out. So the light needs a parent.
    light.parent()->add<Dimmer>(light, std::move(apply));
}

void add_moods(Object& light, Light& key, const Mood& dark, const Mood& bright) {
    add_dimmer(light, [&key, dark, bright](float level) {
        ambient_light() = {blend(dark.ambient.sky, bright.ambient.sky, level),
                           blend(dark.ambient.ground, bright.ambient.ground, level)};
        key.colour = blend(dark.key, bright.key, level);
    });
}

SpriteRenderer& add_halo(Object& parent, Vec3 position, float size, Colour colour) {
    return add_sprite(parent, "Halo",
                      {.sprite = sprites::glow(), .size = Vec2{size}, .colour = colour, .additive = true},
                      position);
}

void add_festoon(Object& root, Object& light, const FestoonDef& def) {
    constexpr int wire_steps = 20;
    const auto place = [&](float along) {
        // A parabola that is 0 at both ends and reaches the full sag in the middle, where 4 * 0.5
        // * 0.5 is 1.
        return blend(def.from, def.to, along) - axis::up * def.sag * 4.0f * along * (1 - along);
    };
    std::vector<Vec3> wire;
    for (int i = 0; i <= wire_steps; ++i) wire.push_back(place(static_cast<float>(i) / wire_steps));
    Object& festoon =
        add_model(root, "Festoon", solids::tube(wire, 0.035f, 6), materials::satin(rgb(0x4A4580)));

    for (int i = 0; i < def.bulb_count; ++i) {
        // Bulbs hang in the middle of equal shares of the wire, so none is at an end: six of them
        // come at 1/12, 3/12 and so on up to 11/12.
        const Vec3 hook = place((static_cast<float>(i) + 0.5f) / static_cast<float>(def.bulb_count));
        const Colour colour = palette::rainbow[i % std::ssize(palette::rainbow)];
        auto& bulb =
            festoon.add_child("Bulb", hook).add<MeshRenderer>(def.bulb, def.material, colour.lighter(0.15f));
        bulb.object().set_local_euler({0, 0, 18 * (hash01(i) - 0.5f)});
        // The halo belongs to the light but the bulb to the festoon, so an unlit bulb stays in
        // view. The hook serves for both, as neither parent is offset from the root.
        auto& halo = add_halo(light, hook - Vec3{0, def.drop, def.drop}, def.halo_size, colour);
        add_dimmer(light, [&bulb, &halo, phase = hook.x * 0.9f](float level) {
            // The phase grows with x, so the wave runs towards +x at 3 / 0.9, about 3.3 units a
            // second.
            const float wave = 0.5f + 0.5f * std::sin(game_time().now() * 3 - phase);
            bulb.glow = level * blend(0.3f, 1.0f, wave);
            halo.colour.a = level * blend(0.15f, 0.6f, wave);
        });
    }
}

Lamp& add_lamp(Object& light, Vec3 position, const LampDef& def) {
    auto& lamp = light.parent()->add_child("Lamp", position).add<Lamp>(def);
    add_dimmer(light, [&lamp, full = def.intensity](float level) { lamp.intensity = level * full; });
    return lamp;
}

void add_coloured_lamp(Object& light, Vec3 position, float range, float hue) {
    constexpr float hue_swing = 0.14f;
    Lamp& lamp = add_lamp(light, position, {.intensity = 0.9f, .range = range});
    // This second dimmer sets only the colour, while the one from add_lamp sets the intensity.
    // Adding hue * 20 puts lamps of different hues out of step.
    add_dimmer(light, [&lamp, hue](float level) {
        if (level > 0)
            lamp.colour = hsv(hue + hue_swing * std::sin(game_time().now() * 0.8f + hue * 20), 0.7f, 1);
    });
}

}  // namespace games::lightswitches
