#include "games/presstoys/breathe/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/breathe/breathgame.hpp"
#include "games/presstoys/breathe/lily_pads.hpp"
#include "games/presstoys/breathe/sounds.hpp"

namespace games::breathe {
namespace {

constexpr float inhale_seconds = 4, hold_seconds = 1.5f, exhale_seconds = 5, rest_seconds = 0.5f;
constexpr float exhale_start = inhale_seconds + hold_seconds, exhale_end = exhale_start + exhale_seconds;
constexpr float cycle_seconds = exhale_end + rest_seconds;
constexpr float view_pitch = 42;

/// A ring of petals. Its angles are from upright.
struct Whorl {
    int petals;
    float length, closed_angle, open_angle;
    Colour tip;
};

constexpr Whorl whorls[] = {{6, 2.3f, 4, 30, rgb(0xFFB3CF)},
                            {8, 3, 14, 49, rgb(0xFF8FBB)},
                            {10, 3.6f, 27, 66, rgb(0xFF6AA6)},
                            {10, 4, 52, 79, rgb(0xE85CB8)}};

template <class Value>
Keyframes<Value> with_the_breath(Value empty, Value full) {
    return {{0, empty}, {inhale_seconds, full}, {exhale_start, full}, {exhale_end, empty}};
}

/// One unit long, growing up from the origin and cupped towards -z.
MeshData petal_mesh(Colour tip) {
    return solids::surface(
               {8, 12},
               [](Vec2 uv) {
                   const float across = uv.x * 2 - 1,
                               width = 0.29f * std::pow(std::max(std::sin(pi * std::pow(uv.y, 1.1f)), 0.0f),
                                                        0.75f) +
                                       0.002f;
                   return Vec3{across * width, uv.y,
                               0.2f * std::sin(pi * uv.y * 0.95f) - across * across * width * 0.55f};
               })
        .paint([tip](const Vertex& vertex) {
            return blend(rgb(0xFFF4EA), tip,
                         smooth_step(0.15f, 0.95f, vertex.uv.y) + 0.25f * std::abs(vertex.uv.x * 2 - 1));
        })
        .occlude([](const Vertex& vertex) { return blend(0.74f, 1.0f, vertex.uv.y * 1.8f); });
}

MeshData heart_mesh() {
    MeshData heart = solids::cylinder(0.5f, 0.8f, 0.22f, 20).move({0, 0.5f, 0}).paint(palette::sun);
    for (float angle = 0; angle < 360; angle += 22.5f) {
        heart.append(solids::capsule(0.06f, 0.8f, 8)
                         .move({0, 0.75f, 0.4f})
                         .turn(Vec3{17, angle, 0})
                         .paint(palette::orange.lighter(0.2f)));
    }
    return heart;
}

void add_lotus(Object& root, Clip& cycle, const MaterialPtr& silk) {
    Object& lotus = root.add_child("Lotus", {0, 0.72f, 0});
    add_model(lotus, "Heart", heart_mesh(), materials::silicone()).get<MeshRenderer>().glow = 0.25f;
    for (float stagger = 0; const Whorl& whorl : whorls) {
        const MeshPtr mesh = make_mesh(petal_mesh(whorl.tip).scale(whorl.length));
        stagger += 0.5f;
        for (int i = 0; i < whorl.petals; ++i) {
            const float heading = 360 * (static_cast<float>(i) + stagger) / static_cast<float>(whorl.petals);
            Object& petal = add_model(lotus, "Petal", mesh, silk, euler(0, heading, 0) * axis::forward * 0.3f)
                                .set_local_euler({whorl.closed_angle, heading, 0});
            cycle.rotation(petal, with_the_breath<Vec3>({whorl.closed_angle, heading, 0},
                                                        {whorl.open_angle, heading, 0}));
        }
    }
    cycle.scale(lotus, with_the_breath(Vec3{1}, Vec3{1.08f}));
    lotus.add<Animator>(Clip::looping(180).rotation(lotus, {{0, {}}, {180, {0, 360, 0}, Ease::Linear}}));
}

/// The guide's shape in time, `lag` seconds late: what lies further out follows the breath later.
template <class Value>
Keyframes<Value> after_the_breath(Value empty, Value full, float lag) {
    return {{0, empty},
            {lag, empty},
            {inhale_seconds + lag, full},
            {exhale_start + lag, full},
            {exhale_end + lag, empty}};
}

/// Lies flat on the water, seen from above.
SpriteRenderer& add_flat_sprite(Object& parent, const char* name, const SpriteDef& def, Vec3 place) {
    SpriteRenderer& sprite = add_sprite(parent, name, def, place);
    sprite.object().set_local_euler({90, 0, 0});
    return sprite;
}

constexpr Colour lit = palette::white, hazy = rgb(0xD3CDF2), far_off = rgb(0xBDB5EA), dim = rgb(0x8C9CC8);
/// The big pad beneath the lotus lies in the middle of the view, and the others round it.
constexpr Vec3 lotus_pad_place{};
constexpr PadSpot lotus_pad{{}, 3.7f, 30, lit, false};
/// Two far off below the hills, one beside the lotus, two between it and the cues, and two small
/// ones by the words.
constexpr PadSpot pad_spots[] = {
    {{0.12f, 0.985f}, 0.9f, 160, far_off, false}, {{0.74f, 0.98f}, 0.85f, 250, far_off, true},
    {{0.96f, 0.62f}, 1.2f, 120, hazy, false},     {{0.08f, 0.34f}, 1.5f, 200, dim, true},
    {{0.93f, 0.24f}, 1.3f, 310, dim, false},      {{0.05f, 0.05f}, 0.72f, 60, dim, false},
    {{0.97f, 0.02f}, 0.5f, 280, dim, false}};

MeshData pad_mesh(float radius, float turn) {
    Outline outline{{0, -0.12f}};
    for (float angle = -80; angle <= 260; angle += 10)
        outline.push_back(direction_at(angle) * (1 + 0.02f * std::sin(angle * 0.12f)));
    return solids::extrude(round_corners(outline, 0.06f, 2),
                           {.depth = 0.05f, .bevel = 0.018f, .bevel_steps = 2})
        .turn(Vec3{90, turn, 0})
        .scale(radius);
}

/// A closed flower that swells a little as the player breathes in: two rings of petals folded to a
/// point, cupped by green sepals.
void add_bud(Object& pad, Clip& cycle, float lag, const MaterialPtr& silk) {
    constexpr Vec3 slender{0.62f, 0.86f, 0.62f};
    constexpr float inner_lean = 3, outer_lean = 13, sepal_lean = 48;
    Object& bud = pad.add_child("Bud", {0.25f, 0.05f, 0.2f});
    const MeshPtr petal = make_mesh(petal_mesh(rgb(0xFF7AB0)).scale(slender));
    const MeshPtr sepal = make_mesh(petal_mesh(palette::white).scale(0.42f).paint(rgb(0x2F9A72)));
    for (int i = 0; i < 6; ++i) {
        const float heading = 60.0f * static_cast<float>(i);
        add_model(bud, "Petal", petal, silk, euler(0, heading, 0) * axis::forward * 0.05f)
            .set_local_euler({i % 2 == 0 ? inner_lean : outer_lean, heading, 0});
    }
    for (int i = 0; i < 3; ++i) {
        const float heading = 120.0f * static_cast<float>(i) + 30;
        add_model(bud, "Sepal", sepal, silk, euler(0, heading, 0) * axis::forward * 0.08f)
            .set_local_euler({sepal_lean, heading, 0});
    }
    cycle.scale(bud, after_the_breath(Vec3{1}, Vec3{1.12f}, lag));
}

/// A pad, its shade and its bud, which ride the swell that the breath sends out `lag` seconds late.
struct PadMaterials {
    MaterialPtr leaf, silk;
};

Object& add_pad(Object& root, Clip& cycle, const PadSpot& spot, float lag, const PadMaterials& looks) {
    constexpr Colour shade = rgb(0x0C1240, 0.5f);
    Object& spot_object = root.add_child("PadSpot");
    Object& pad = add_model(spot_object, "Pad", pad_mesh(spot.radius, spot.turn), looks.leaf);
    pad.get<MeshRenderer>().tint = spot.tint;
    add_flat_sprite(
        spot_object, "PadShade",
        {.sprite = sprites::glow(), .size = Vec2{spot.radius * 2.9f}, .order = -30, .colour = shade},
        {0.25f, -0.08f, -0.2f});
    // Where the leaf meets the water, the water rises to it in a faint ring of light.
    add_flat_sprite(spot_object, "Waterline",
                    {.sprite = sprites::ring(),
                     .size = Vec2{spot.radius * 2.12f},
                     .order = -28,
                     .colour = rgb(0xE6DDFF, 0.12f),
                     .additive = true},
                    {0, -0.03f, 0});
    cycle.position(pad, after_the_breath(Vec3{}, Vec3{0, 0.06f, 0}, lag));
    if (spot.has_bud) add_bud(pad, cycle, lag, looks.silk);
    return spot_object;
}

void add_pads(Object& root, Clip& cycle, const MaterialPtr& silk, const PondRoom& room) {
    auto& layout = root.add<PadLayout>(room);
    const PadMaterials looks{materials::matte({}, load_texture("breathe/pad")), silk};
    add_pad(root, cycle, lotus_pad, 0, looks).set_local_position(lotus_pad_place);
    // Each follows a little after the ones nearer the middle of the screen.
    for (const PadSpot& spot : pad_spots) {
        const float lag = std::min(glm::length(spot.on_screen - 0.5f) * 0.8f, rest_seconds);
        layout.add(add_pad(root, cycle, spot, lag, looks), spot);
    }
}

/// Light on the water and behind the flower, that widens and brightens with each breath.
void add_breathing_light(Object& root, Clip& cycle) {
    // One picture holds the glow and its rings of light, which spread as the player breathes in.
    SpriteRenderer& halo = add_flat_sprite(
        root, "Halo",
        {.sprite = load_sprite("breathe/halo"), .size = Vec2{1}, .order = -20, .additive = true},
        {0, -0.2f, 0});
    cycle.scale(halo.object(), with_the_breath(Vec3{13}, Vec3{17.5f}))
        .colour(halo, halo.colour, with_the_breath(rgb(0xD0A8F0, 0.22f), rgb(0xFFC8E0, 0.7f)));
    halo.colour.a = 0.22f;

    // Stands up behind the flower, facing the camera.
    SpriteRenderer& aura = add_sprite(
        root, "Aura", {.sprite = sprites::glow(), .size = Vec2{8.5f, 6.5f}, .order = -25, .additive = true},
        {0, 1.6f, 1.8f});
    aura.object().set_local_euler({view_pitch, 0, 0});
    cycle.colour(aura, aura.colour, with_the_breath(rgb(0xE8A8FF, 0.08f), rgb(0xFFC8E0, 0.3f)));
}

void add_fireflies(Object& root) {
    root.add_child("Fireflies", {0, 3, 1})
        .add<Particles>({.sprites = {sprites::glow()},
                         .colours = {rgb(0xFFC860), rgb(0xE890B0)},
                         .burst = 12,
                         .rate = 5,
                         .life = {4, 7},
                         .size = {0.15f, 0.38f},
                         .speed = {0.1f, 0.4f},
                         .spread = 60,
                         .area = {11, 5, 16},
                         .sway = 0.15f,
                         .fade_in = 0.3f,
                         .fade_out = 0.4f,
                         .additive = true});
}

/// A ring spreads over the water wherever it is touched.
class Ripples : public Behaviour {
public:
    void on_frame() override {
        if (!input().pointer_pressed() || ui().is_pointer_over_ui()) return;
        const auto place =
            Plane{axis::up, {0, -0.2f, 0}}.intersect(main_camera().ray_through(input().pointer()));
        if (!place) return;
        SpriteRenderer& ring =
            add_sprite(object(), "Ripple", {.sprite = ring_, .size = Vec2{0.1f}, .order = -10}, *place);
        ring.object().set_local_euler({90, 0, 0});
        tween(ring, {.seconds = 1.8f, .then = [&ring] { destroy(ring.object()); }}, [&ring](float t) {
            ring.size = Vec2{0.3f + 4 * t};
            ring.colour.a = 0.55f * (1 - t);
        });
        audio().play(droplet_);
    }

private:
    Sprite ring_ = sprites::ring();
    Sound droplet_ = droplet_sound();
};

/// How far up the screen the cues stand, as a fraction of its height.
constexpr float cue_line = 0.17f;

/// Where the cues' words and their track lie, in pixels from the screen's bottom left.
Rect words_area() {
    constexpr Vec2 size{560, 240};
    constexpr float above_the_line = 64;
    const Vec2 top_middle{screen().width() / 2, screen().height() * cue_line + above_the_line};
    return {top_middle - size * Vec2{0.5f, 1}, top_middle + size * Vec2{0.5f, 0}};
}

void add_cues(Object& hud, Clip& cycle) {
    constexpr float fade = 0.45f;
    // A pane of dusk behind the words, so that they read over the water without a hard edge.
    add_image(hud, "CueCard", {.anchor = anchor::at({0.5f, cue_line}), .at = {0, -48}, .size = {700, 280}},
              {.sprite = sprites::rounded_shadow(), .colour = rgb(0x0E1238, 0.45f), .border = 120});
    const auto add_cue = [&](const char* name, const char* words, float from, float to) {
        Text& cue = add_text(hud, name, {.anchor = anchor::at({0.5f, cue_line})}, words,
                             {.size = 104, .colour = palette::clear, .shadow_drop = 0.04f});
        cycle.active(cue.object(), {{-1, false}, {from, true}, {to, false}})
            .number(cue, cue.style.colour.a, {{from, 0}, {from + fade, 1}, {to - fade, 1}, {to, 0}});
    };
    add_cue("Inhale", "Breathe in", 0, inhale_seconds);
    add_cue("Hold", "Hold", inhale_seconds, exhale_start);
    add_cue("Exhale", "Breathe out", exhale_start, exhale_end);

    Image& track =
        add_image(hud, "Track", {.anchor = anchor::at({0.5f, cue_line}), .at = {0, -120}, .size = {560, 22}},
                  {.sprite = sprites::rounded(), .colour = palette::white.with_alpha(0.22f), .border = 11});
    Image& lungs =
        add_image(track.object(), "Lungs", Layout::fill(),
                  {.sprite = sprites::rounded(), .colour = rgb(0xFFD2E4), .border = 11, .fill = 0});
    cycle.number(lungs, lungs.fill, with_the_breath(0.04f, 1.0f));
}

Object& add_breath_sounds(Object& root) {
    Object& sounds = root.add_child("audioanim");
    auto& source = sounds.add<AudioSource>();
    const auto plays = [&source](Sound sound) { return [&source, sound] { source.play_once(sound); }; };
    sounds.add<Animator>(Clip::looping(cycle_seconds)
                             .event(0, plays(breath_sound(true, inhale_seconds)))
                             .event(exhale_start, plays(breath_sound(false, exhale_seconds))));
    return sounds;
}

/// The lake at dusk, slid down on a squat screen so that its hills and moon stay clear of the hub's
/// bar. Gives the height of its horizon above the screen's bottom.
float add_pond(Object& root) {
    // The picture is 9:21, and its horizon lies this far down it.
    constexpr float picture_height = 2520, horizon_in_picture = 600, least_sky = 290;
    const float centred = horizon_in_picture - (picture_height - screen().height()) / 2;
    const float slide = std::max(least_sky - centred, 0.0f);
    Image& picture = add_backdrop(root, load_sprite("breathe/pond"));
    picture.object().get<UiRect>().set_size({0, 2 * slide});
    picture.object().set_local_position({0, -slide, 0});
    return screen().height() - centred - slide;
}

}  // namespace

void build(Object& root) {
    add_camera(
        root,
        {.target = {0, 0.4f, 0}, .pitch = view_pitch, .keeps_in_view = {9.6f, 10.2f}, .bottom_margin = 330});
    const float horizon = add_pond(root);
    add_light(root, {.towards = {-0.4f, 0.85f, -0.3f}, .reach = 7});
    root.add<Ripples>();

    Clip cycle = Clip::looping(cycle_seconds);
    const MaterialPtr silk =
        make_material({.roughness = 0.42f, .softness = 1, .emission = rgb(0x4A2438), .double_sided = true});
    add_pads(root, cycle, silk, {.horizon = horizon, .words = words_area()});
    add_breathing_light(root, cycle);
    add_fireflies(root);
    add_lotus(root, cycle, silk);
    add_cues(add_hud(root), cycle);

    auto& guide = root.add<breathgame>();
    guide.audioanim = add_breath_sounds(root);
    guide.animbreathe = root.add_child("animbreathe");
    guide.animbreathe->add<Animator>(std::move(cycle));
}

}  // namespace games::breathe
