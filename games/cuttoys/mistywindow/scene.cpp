#include "games/cuttoys/mistywindow/scene.hpp"

#include "engine/geometry/noise.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/mistywindow/mist_draw.hpp"
#include "games/cuttoys/mistywindow/sounds.hpp"

namespace games::mistywindow {
namespace {

constexpr float scene_width = 10, units_per_pixel = scene_width / Screen::logical_width;
/// Room kept clear of the layer: the hub's buttons above, the restart button below.
constexpr float side_margin = 40, top_margin = kit::hub_bar_height + 20, bottom_margin = 250;
/// Pixels of the layer across the screen. It is drawn smooth, so a coarse layer looks soft.
constexpr int layer_columns = 360;
enum Order { picture_order, layer_order, frame_order };

struct Look {
    const char* picture;
    /// The layer's colour at a point, in fractions of it.
    Colour (*layer)(Vec2 uv, Vec2 size);
    Sound (*sound)();
    const char* hint;
    const char* restart_label;
    Colour frame;
    Colour backdrop;
    int wipe_radius;
};

/// Breath on cold glass: milky and uneven, beaded with drops that let the view through, and a few
/// trails where drops have run down.
Colour mist_at(Vec2 uv, Vec2 size) {
    const Vec2 at = uv * size;
    const float cloud = fractal_noise(at / 60.0f, 4);
    float alpha = 0.9f + 0.08f * cloud;
    Colour colour = blend(rgb(0xDCEAF5), rgb(0xF6FAFD), cloud);

    constexpr float trail_spacing = 23;
    const int column = floor_to_int(at.x / trail_spacing);
    const float trail_x = (static_cast<float>(column) + 0.2f + 0.6f * hash01(column, 5)) * trail_spacing;
    const float trail_top = size.y * (0.2f + 0.7f * hash01(column, 9));
    const float trail_length = size.y * (0.08f + 0.2f * hash01(column, 4));
    const float down = (trail_top - at.y) / trail_length;
    if (hash01(column, 2) < 0.3f && down > 0 && down < 1 && std::abs(at.x - trail_x) < 1.6f)
        alpha *= 0.45f + 0.5f * down;

    constexpr float cell_size = 9;
    const IVec2 cell = IVec2(glm::floor(at / cell_size));
    const Vec2 drop =
        (Vec2(cell) + 0.2f + 0.6f * Vec2{hash01(cell.x, cell.y), hash01(cell.y, cell.x + 7)}) * cell_size;
    const float radius = 0.8f + 2.4f * hash01(cell.x + 3, cell.y) * hash01(cell.y, cell.x);
    const Vec2 offset = at - drop;
    if (hash01(cell.x, cell.y + 11) < 0.5f && glm::length(offset) < radius) {
        const float lit = std::max(0.0f, -(offset.x + offset.y) / radius);
        colour = blend(rgb(0xC8DCEC), palette::white, lit);
        alpha = 0.45f + 0.5f * lit;
    }
    return colour.with_alpha(alpha);
}

/// A silver coat with a quilted sheen, scattered with little stars that promise something beneath.
Colour coat_at(Vec2 uv, Vec2 size) {
    const Vec2 at = uv * size;
    const float sheen = 0.5f + 0.5f * std::sin((uv.x * 1.3f + uv.y) * 6.0f);
    Colour colour = blend(rgb(0xB4BACF), rgb(0xF0F2FA), sheen * 0.7f + fractal_noise(at / 50.0f, 3) * 0.25f);
    const float diamond =
        std::abs(std::fmod(at.x + at.y, 40.0f) - 20) + std::abs(std::fmod(at.x - at.y + 4000, 40.0f) - 20);
    if (diamond < 2.5f) colour = colour.lighter(0.4f);

    constexpr float cell_size = 46;
    const IVec2 cell = IVec2(glm::floor(at / cell_size));
    const Vec2 centre =
        (Vec2(cell) + 0.3f + 0.4f * Vec2{hash01(cell.x, cell.y + 3), hash01(cell.y, cell.x + 5)}) * cell_size;
    const Vec2 offset = glm::abs(at - centre);
    const float arm = 7 + 4 * hash01(cell.x + 1, cell.y);
    // Four points: thin along each axis, fat in the middle.
    if (hash01(cell.x + 9, cell.y) < 0.55f && offset.x * offset.y < arm * 1.4f &&
        std::max(offset.x, offset.y) < arm)
        colour = blend(colour, hash01(cell.y, cell.x + 2) < 0.5f ? rgb(0xFFE680) : palette::white, 0.85f);
    return colour;
}

const Look window_look{"view",       mist_at,       wipe_sound,    "Wipe the window with your finger",
                       "Mist again", rgb(0xF7EFE3), rgb(0xFFE9D2), 27};
const Look scratch_look{"reef",     coat_at,       scratch_sound, "Scratch the card to find the picture",
                        "New card", rgb(0xFFD530), rgb(0xD8F0FF), 22};

Rect layer_area() {
    const float half_height = size_for_width(scene_width);
    return {
        {-scene_width / 2 + side_margin * units_per_pixel, -half_height + bottom_margin * units_per_pixel},
        {scene_width / 2 - side_margin * units_per_pixel, half_height - top_margin * units_per_pixel}};
}

void add_frame(Object& root, const Rect& area, const Look& look, bool has_bars) {
    Object& frame = root.add_child("Frame", Vec3(area.centre(), -0.1f));
    add_sprite(frame, "Edge",
               {.sprite = sprites::rounded_shadow(),
                .size = area.size() + 0.9f,
                .order = picture_order - 1,
                .colour = rgb(0x5A4A9C, 0.35f),
                .border = 0.7f},
               {0.05f, -0.1f, 0});
    add_sprite(frame, "Sill",
               {.sprite = sprites::rounded(),
                .size = area.size() + 0.36f,
                .order = picture_order - 1,
                .colour = look.frame,
                .border = 0.3f});
    if (!has_bars) return;
    constexpr float bar = 0.16f;
    add_sprite(frame, "Upright",
               {.sprite = sprites::rounded(),
                .size = {bar, area.size().y},
                .order = frame_order,
                .colour = look.frame,
                .border = bar / 2});
    add_sprite(frame, "Crossbar",
               {.sprite = sprites::rounded(),
                .size = {area.size().x, bar},
                .order = frame_order,
                .colour = look.frame,
                .border = bar / 2},
               {0, area.size().y * 0.12f, 0});
}

void build_toy(Object& root, const Look& look, bool is_window) {
    add_camera(root, {.orthographic = true, .backdrop_top = look.backdrop, .backdrop_bottom = look.backdrop})
        .size = size_for_width(scene_width);
    const Rect area = layer_area();
    add_frame(root, area, look, is_window);

    const Sprite picture = load_sprite(fmt::format("mistywindow/{}", look.picture));
    const float shown = area.size().y / area.size().x * picture.pixel_size().x / picture.pixel_size().y;
    add_sprite(root, "Picture",
               {.sprite = picture.part(Rect::around(Vec2{0.5f}, {1, std::min(shown, 1.0f)})),
                .size = area.size(),
                .order = picture_order},
               Vec3(area.centre(), 0));

    const IVec2 pixels{layer_columns, round_to_int(layer_columns * area.size().y / area.size().x)};
    const Vec2 pixel_size(pixels);
    auto layer = std::make_shared<Texture>(
        Bitmap::painted(pixels, [&look, pixel_size](Vec2 uv) { return look.layer(uv, pixel_size); }),
        TextureDef{.has_mipmaps = false});
    Object& pane = add_sprite(root, is_window ? "Mist" : "Coat",
                              {.sprite = Sprite{layer}, .size = area.size(), .order = layer_order},
                              Vec3(area.centre(), 0))
                       .object();
    pane.add<Collider2D>({.shape = shape::Rectangle{area.size()}});
    Object& sound = pane.add_child("Sound");
    sound.add<AudioSource>({.sound = look.sound(), .loops = true, .plays_on_enable = true});
    sound.set_active(false);
    auto& mist = pane.add<MistDraw>();
    mist.erSize = look.wipe_radius;
    mist.sound = sound;

    Object& hud = add_hud(root);
    mist.effects = add_confetti(hud);
    Button& restart = kit::add_text_button(
        hud, "Restart", {.anchor = anchor::bottom, .at = {0, 125}, .size = {520, 140}}, look.restart_label,
        action(mist, &MistDraw::RestartFunctionality), is_window ? palette::sky : palette::violet);
    mist.restrtbtn = restart.object();
    Object& hint = add_hint(hud, {.caption = look.hint, .at = {0.3f, 0.6f}, .to = Vec2{0.7f, 0.5f}});
    mist.wiped_at.subscribe(hint, [&hint](Vec3) { hint.set_active(false); });

    auto& drops =
        root.add_child("Drops").add<Particles>({.sprites = {sprites::disc()},
                                                .colours = {is_window ? rgb(0xF4FAFF, 0.8f) : rgb(0xD9DEEC)},
                                                .life = {0.3f, 0.6f},
                                                .size = {0.05f, 0.12f},
                                                .speed = {0.3f, 1.2f},
                                                .gravity = {0, is_window ? -2.0f : -6.0f, 0},
                                                .order = frame_order + 1});
    mist.wiped_at.subscribe(drops, [&drops](Vec3 at) {
        if (rng().fraction() < 0.3f) drops.emit_at(at, 1);
    });
}

}  // namespace

void build(Object& root) {
    build_toy(root, window_look, true);
}

void build_scratch(Object& root) {
    build_toy(root, scratch_look, false);
}

}  // namespace games::mistywindow
