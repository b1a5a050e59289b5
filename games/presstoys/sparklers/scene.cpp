/*
 * Builds the night scene, two sparklers and the wiring that lets TouchFireworks drive them. A
 * sparkler is one object that holds its sparks, its crackle and a Flame, with the stick, glows,
 * burrs and trail as children. TouchFireworks moves that object and switches the crackle and the
 * sparks; Flame watches the crackle and the position each frame and works out the rest. The two
 * classes therefore share no calls, just the state of the sparkler.
 */
#include "games/presstoys/sparklers/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/sparklers/blasts.hpp"
#include "games/presstoys/sparklers/sounds.hpp"

namespace games::sparklers {
namespace {

constexpr float scene_width = 10, camera_distance = 10, stick_length = 4.6f;
// Back to front: stars at 0, shore at 1, sticks at 20, sparks at 21. The gap leaves room for the
// blasts, which draw at 10 and 11.
enum Order { star_order, shore_order, stick_order = 20, spark_order };

struct Look {
    const char* name;
    /// Where its tip waits, from the middle of the bottom of the screen.
    Vec2 rest;
    // Degrees about the tip, to which Flame adds its swing. It also picks the sparkler's row in
    // the flicker noise, so equal leans would flicker in step.
    float lean;
    Colour hot, cool;
};

constexpr Look looks[] = {{"Gold", {-1.1f, 6.3f}, 18, rgb(0xFFCB52), rgb(0xFF7A10)},
                          {"Silver", {1.1f, 6.1f}, -18, rgb(0xCFF2FF), rgb(0x8A6BFF)}};

/// What goes with the sparks: a halo, branching stars, a trail of light, and the swing of the stick.
class Flame : public Behaviour {
public:
    // Doubles as the switch: while it is enabled the sparkler burns.
    Ref<AudioSource> crackle;
    Ref<SpriteRenderer> halo;
    Ref<Particles> burrs;
    Ref<Particles> trail;
    Ref<Object> stick;
    float lean = 0;

    void on_frame() override {
        const bool is_burning = crackle->is_enabled();
        // The last tip is kept up to date while unlit too, so a sparkler that jumps to a new
        // finger and then lights draws no trail from its old place.
        const Vec3 tip = object().position(), last_tip = std::exchange(last_tip_, tip);
        if (is_burning) {
            burrs->emit(2);
            draw_trail(last_tip, tip);
        }
        const float flicker = noise({game_time().now() * (is_burning ? 25.0f : 2.0f), lean + 0.5f});
        // Closes a fifth of the gap each frame, 0.2, 0.36, 0.49 and so on, so the halo swells and
        // dies down instead of snapping between 1.1 and 4.6.
        heat_ = blend(heat_, is_burning ? 1.0f : 0.0f, 0.2f);
        halo->size = Vec2{blend(1.1f, 4.6f, heat_) * (1 + 0.22f * flicker)};

        const float pace = tip.x - last_tip.x;
        // The swing opposes the motion, so the foot of the stick lags behind the tip. Moving right
        // by 0.1 in a frame aims for -12 degrees, and 0.25 or more reaches the limit of 30.
        swing_ = blend(swing_, is_burning ? std::clamp(-pace * 120, -30.0f, 30.0f) : 0.0f, 0.12f);
        stick->set_local_euler({0, 0, lean + swing_});
    }

private:
    void draw_trail(Vec3 from, Vec3 to) {
        constexpr float spacing = 0.05f;
        const float length = glm::distance(from, to);
        // Puffs are spaced by distance, not by frame, so a fast finger leaves no gaps. With
        // nothing due, a move of 0.12 puts them at 0, 0.05 and 0.1 and carries 0.03 over to the
        // next frame. A move of zero skips the loop, and with it the division by length.
        for (; trail_due_ < length; trail_due_ += spacing)
            trail->emit_at(blend(from, to, trail_due_ / length), 1);
        trail_due_ -= length;
    }

    Vec3 last_tip_{};
    // The distance still to go before the next puff is trail_due_. It never drops below zero, as
    // the loop leaves it at or beyond the length that is then taken off.
    float heat_ = 0, swing_ = 0, trail_due_ = 0;
};

// These wait for play(), which TouchFireworks calls when the sparkler lights.
ParticlesDef sparks(const Look& look) {
    return {.sprites = {sprites::glow()},
            .colours = {look.hot.lighter(0.4f), look.hot},
            .end_colour = look.cool,
            .burst = 20,
            .rate = 340,
            .plays_on_enable = false,
            .life = {0.2f, 0.6f},
            .size = {0.07f, 0.14f},
            .speed = {4, 12},
            .flat = true,
            .gravity = {0, -5, 0},
            .drag = 3.5f,
            .stretch = 0.16f,
            .additive = true,
            .order = spark_order};
}

// No rate is set, since Flame emits two of these a frame while it burns.
ParticlesDef burrs(const Look& look) {
    const Sprite sheet = load_sprite("sparklers/burrs");
    return {.sprites = {sheet.cell(0, 2), sheet.cell(1, 2)},
            .colours = {look.hot},
            .life = {0.12f, 0.32f},
            .size = {0.3f, 0.6f},
            .speed = {7, 15},
            .flat = true,
            .drag = 5,
            .spin = {0, 40},
            .end_size = 1.7f,
            .fade_in = 0.4f,
            .additive = true,
            .order = spark_order};
}

// Flame lays these along the path. At 1.5 seconds of life, the trail shows the last second and a
// half of drawing.
ParticlesDef afterglow(const Look& look) {
    return {.sprites = {sprites::glow()},
            .colours = {look.hot.with_alpha(0.6f)},
            .end_colour = look.cool.with_alpha(0.5f),
            .life = 1.5f,
            .size = 0.42f,
            .speed = 0,
            .end_size = 0.55f,
            .fade_out = 0.6f,
            .additive = true,
            .order = spark_order};
}

/// Returns its sparks, which sit on the sparkler itself.
Particles& add_sparkler(Object& root, const Look& look, const Sound& crackle) {
    // The rest is measured up from the bottom edge, while the scene's origin is mid-screen, hence
    // the half height taken off.
    Object& sparkler = root.add_child(look.name, {look.rest.x, look.rest.y - size_for_width(scene_width), 0});
    auto& flame = sparkler.add<Flame>();
    flame.lean = look.lean;
    flame.crackle = sparkler.add<AudioSource>({.sound = crackle, .loops = true, .plays_on_enable = true});
    // Switched off at once so that the sparkler starts unlit. Because it plays on enable,
    // switching it on later is enough to start the sound.
    flame.crackle->set_enabled(false);
    // The pivot near one end of the picture makes the stick turn about its burning tip.
    flame.stick = add_sprite(sparkler, "Stick",
                             {.sprite = load_sprite("sparklers/stick").with_pivot({0.5f, 0.97f}),
                              .size = {0, stick_length},
                              .order = stick_order})
                      .object();
    const SpriteDef glow{.sprite = sprites::glow(), .order = spark_order, .additive = true};
    flame.halo = add_sprite(sparkler, "Halo", glow);
    flame.halo->colour = blend(look.hot, look.cool, 0.6f).with_alpha(0.45f);
    add_sprite(sparkler, "Ember", glow).size = Vec2{0.6f};
    flame.burrs = sparkler.add_child("Burrs").add<Particles>(burrs(look));
    flame.trail = sparkler.add_child("Trail").add<Particles>(afterglow(look));
    return sparkler.add<Particles>(sparks(look));
}

void add_night(Object& root) {
    const float half_height = size_for_width(scene_width);
    add_backdrop(root, load_sprite("sparklers/sky"));
    // Gives the pick in TouchFireworks::begin something to hit; a touch that hits nothing picks up
    // no sparkler.
    root.add<Collider>({.shape = shape::Box{{100, 100, 1}}, .centre = {0, 0, 2}});
    root.add<AudioSource>({.sound = night_sound(), .loops = true, .plays_on_enable = true});
    // The burst fills the sky at the start. After that, 7 a second living 2.5 seconds on average
    // keeps about 17 in view.
    root.add_child("Twinkles")
        .add<Particles>({.sprites = {sprites::sparkle()},
                         .colours = {palette::white, palette::mist, rgb(0xFFE9B8)},
                         .burst = 12,
                         .rate = 7,
                         .life = {1.5f, 3.5f},
                         .size = {0.12f, 0.36f},
                         .speed = 0,
                         .area = {scene_width, 2 * half_height, 0},
                         .fade_in = 0.5f,
                         .fade_out = 0.5f,
                         .order = star_order});
    add_sprite(root, "Shore",
               {.sprite = load_sprite("sparklers/shore").with_pivot({0.5f, 0}),
                .size = {scene_width, 0},
                .order = shore_order},
               {0, -half_height, 0});
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.distance = camera_distance, .orthographic = true}).size = size_for_width(scene_width);
    add_night(root);

    auto& game = root.add<TouchFireworks>();
    const Sound crackle = crackle_sound();
    game.myParticleSys = add_sparkler(root, looks[0], crackle);
    game.myParticleSys2 = add_sparkler(root, looks[1], crackle);
    // The sparks sit on the sparkler itself, so their object is the one to move. Adding them to a
    // child would leave the stick and glows behind.
    game.MovingPts = game.myParticleSys->object();
    game.MovingPts2 = game.myParticleSys2->object();
    game.mainFW = root.add_child("Fireworks");
    // Blasts show a camera's distance beyond the sparklers. The view is orthographic, so that does
    // not shrink them.
    game.blastpts = blast_templates(camera_distance);
    game.picked_up.subscribe([strike = match_sound()](Object& sparkler) {
        audio().play(strike);
        punch_scale(sparkler, Vec3{0.12f});
    });
    add_hint(add_hud(root), {.caption = "Draw with light, then let go",
                             .at = {0.3f, 0.55f},
                             .to = Vec2{0.7f, 0.66f},
                             .caption_height = 90});
}

}  // namespace games::sparklers
