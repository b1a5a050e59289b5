/*
 * Dresses the shared flock as balloons over a fairground. The flock code creates each floater and
 * calls back to have its string and skin added; the same callback subscribes to the pop, so that
 * scraps of the balloon's own colour fly from where it burst. The confetti, in contrast, takes its
 * colours from the whole rainbow. The wheel, the fair and the music stand apart from the flock.
 */
#include "games/common/sounds.hpp"
#include "games/presstoys/soapbubbles/flock.hpp"
#include "games/presstoys/soapbubbles/scene.hpp"
#include "games/presstoys/soapbubbles/sounds.hpp"

namespace games::soapbubbles {
namespace {

/// In the order of `art/balloons.svg`.
constexpr Colour rubber[] = {palette::coral,  palette::sun,    palette::sky,  palette::mint,
                             palette::violet, palette::orange, rgb(0xFF6FB5), rgb(0xFFC933)};
// The 4 by 2 cells match the eight entries of rubber one for one. A new colour needs a new picture
// and a larger sheet, or the scraps will not match the skin.
constexpr int sheet_columns = 4, sheet_rows = 2;
constexpr Vec2 balloon_size{2.2f, 2.75f};
constexpr float knot_height = -1.22f;

void add_pictures(Object& balloon, int kind) {
    Object& string =
        add_sprite(balloon, "String",
                   {.sprite = load_sprite("soapbubbles/string").with_pivot({0.5f, 1}), .size = {0, 2.1f}},
                   {0, knot_height, 0})
            .object();
    // The string's pivot is its top edge, placed at the knot, so it swings from there. The random
    // speed turns the 3 s swing into one of about 2.3 to 4.3 s, which keeps neighbouring strings
    // out of step.
    string
        .add<Animator>(
            Clip::looping(3).rotation(string, {{0, {0, 0, -7}}, {1.5f, {0, 0, 7}}, {3, {0, 0, -7}}}))
        .speed = decoration_rng().between(0.7f, 1.3f);
    add_sprite(balloon, "Skin",
               {.sprite = load_sprite("soapbubbles/balloons").cell(kind, sheet_columns, sheet_rows),
                .size = balloon_size,
                .order = 1},
               {0, -0.1f, 0});
}

void add_wheel(Object& root) {
    constexpr int cabins = 8;
    constexpr float radius = 1.15f, turn_seconds = 50;
    Object& wheel =
        add_sprite(
            root, "Wheel",
            {.sprite = load_sprite("soapbubbles/wheel"), .size = Vec2{radius * 2.2f}, .order = scenery_order},
            {-1.4f, scene_floor + 2.6f, 0})
            .object();
    Clip turn = Clip::looping(turn_seconds);
    turn.rotation(wheel, {{0, Vec3{}}, {turn_seconds, {0, 0, 360}, Ease::Linear}});
    // Each cabin also takes its colour from rubber, so there can be at most eight of them.
    for (int i = 0; i < cabins; ++i) {
        const SpriteDef picture{.sprite = load_sprite("soapbubbles/cabin").with_pivot({0.5f, 0.94f}),
                                .size = {0.4f, 0},
                                .order = scenery_order + 1,
                                .colour = rubber[i].lighter(0.25f)};
        const Vec2 place = direction_at(360.0f * static_cast<float>(i) / cabins) * radius;
        // The cabins are children of the wheel and would tip over with it. Turning each one back
        // at the same linear rate keeps it upright: after 12.5 s the wheel stands at 90 degrees
        // and the cabin at -90. Both turns share one clip and so cannot drift apart.
        turn.rotation(add_sprite(wheel, "Cabin", picture, Vec3(place, 0)).object(),
                      {{0, Vec3{}}, {turn_seconds, {0, 0, -360}, Ease::Linear}});
    }
    wheel.add<Animator>(std::move(turn));
}

ParticlesDef confetti() {
    return {.colours = {std::begin(palette::rainbow), std::end(palette::rainbow)},
            .burst = 26,
            .life = {0.8f, 1.3f},
            .size = {0.07f, 0.12f},
            .speed = {1.5f, 6},
            .flat = true,
            .gravity = {0, -4.5f, 0},
            .drag = 4,
            .spin = {250, 700},
            .tumbles = true,
            .sway = 0.3f,
            .order = burst_order};
}

}  // namespace

void build_balloons(Object& root) {
    const Sprite scraps = load_sprite("soapbubbles/shreds");
    // Made before the flock, because the callback below refers to it for each balloon it dresses.
    auto& shreds = root.add_child("Shreds").add<Particles>(
        {.sprites = {scraps.cell(0, 3), scraps.cell(1, 3), scraps.cell(2, 3)},
         .life = {0.45f, 0.8f},
         .size = {0.4f, 0.7f},
         .speed = {3.5f, 7},
         .flat = true,
         .gravity = {0, -9, 0},
         .drag = 5,
         .spin = {200, 600},
         .end_size = 0.45f,
         .order = burst_order});
    const auto dress = [&](ScriptBubble& balloon, int index) {
        const int kind = index % static_cast<int>(std::size(rubber));
        add_pictures(balloon.object(), kind);
        // The balloon is still where it burst when this runs, so its position can be read
        // directly. The kind is copied, since it is a local of the callback.
        balloon.popped.subscribe(shreds, [&shreds, &balloon, kind] {
            shreds.emit_at(balloon.object().position(), 9, rubber[kind]);
        });
    };
    add_flock(root, {.backdrop = "soapbubbles/sky",
                     .name = "Balloon",
                     .density = 1.9f,
                     .radius = {0.46f, 0.72f},
                     .rise_speed = {0.7f, 1.2f},
                     .pulse_speed = {0.7f, 1.3f},
                     .pop = bang_sound(),
                     .burst = confetti(),
                     .dress = dress});
    add_wheel(root);
    // Drawn above the wheel and its cabins, which have the two orders below this one, but still
    // behind the balloons.
    add_full_width(root, "Fair", load_sprite("soapbubbles/fair"), scenery_order + 2);
    root.add_child("Music").add<AudioSource>(
        {.sound = sounds::calm_music(48, 5), .volume = 0.6f, .loops = true, .plays_on_enable = true});
}

}  // namespace games::soapbubbles
