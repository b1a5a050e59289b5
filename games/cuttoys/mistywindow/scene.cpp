/*
 * Builds two wipe-away scenes from one recipe: a layer painted in code lies over a picture, and
 * the finger takes it off. A Look holds what differs between them, and layer_area turns its
 * margins into the rectangle that the other builders take, so the pane and its dressing stay
 * aligned. add_toy makes the layer with its MistDraw, the hud and the effects; the dressing is
 * plain sprites stacked by Order. The scratch card also needs the MistDraw that add_toy returns,
 * because its shine is masked by that layer's sprite.
 */
#include "games/cuttoys/mistywindow/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/mistywindow/layers.hpp"
#include "games/cuttoys/mistywindow/mist_draw.hpp"
#include "games/cuttoys/mistywindow/sounds.hpp"

namespace games::mistywindow {
namespace {

// World units, with the scene 10 across. Both builders size the camera from scene_width as well,
// so changing it here keeps the pixel conversion in step with the view.
constexpr float scene_width = 10, units_per_pixel = scene_width / Screen::logical_width;
/// Pixels of the layer across the pane. It is drawn smooth, so a coarse layer looks soft.
constexpr int layer_columns = 360;
// Later names draw over earlier ones. Sums reach into the next values: curtain_order + 1 equals
// prop_order, and prop_order + 2 is one above flake_order, so inserting or moving a name changes
// what they overlap.
enum Order { picture_order, layer_order, glass_order, frame_order, curtain_order, prop_order, flake_order };

/// Room kept round the layer, in screen pixels: the hub's buttons above, the button below, and
/// what dresses the pane round it.
struct Margins {
    float side, top, bottom;
};

struct Look {
    const char* picture;
    Colour (*layer)(Vec2 uv, Vec2 size);
    Sound (*sound)();
    const char* hint;
    const char* restart_label;
    Colour button;
    int wipe_radius;
    Margins margins;
};

// The bottom margin holds the sill as well as the button: the sill runs from 18 to 128 pixels
// below the pane, which leaves 272 of the 400 beneath it.
const Look window_look{.picture = "view",
                       .layer = mist_at,
                       .sound = wipe_sound,
                       .hint = "Wipe the window with your finger",
                       .restart_label = "Mist again",
                       .button = palette::sky,
                       .wipe_radius = 27,
                       .margins = {.side = 150, .top = kit::hub_bar_height + 90, .bottom = 400}};
const Look scratch_look{.picture = "reef",
                        .layer = foil_at,
                        .sound = scratch_sound,
                        .hint = "Scratch the card to find the picture",
                        .restart_label = "New card",
                        .button = palette::violet,
                        .wipe_radius = 22,
                        .margins = {.side = 90, .top = kit::hub_bar_height + 60, .bottom = 330}};

float pixels(float screen_pixels) {
    return screen_pixels * units_per_pixel;
}

// The result is in world units round the middle of the view, with y upwards, so the bottom margin
// raises min and the top one lowers max. Equal sides keep it centred on x = 0, which Shine relies
// on.
Rect layer_area(const Margins& margins) {
    const float half_height = size_for_width(scene_width);
    return {{-scene_width / 2 + pixels(margins.side), -half_height + pixels(margins.bottom)},
            {scene_width / 2 - pixels(margins.side), half_height - pixels(margins.top)}};
}

Sprite art(std::string_view name) {
    return load_sprite(fmt::format("mistywindow/{}", name));
}

/// The middle of a picture cut to the shape of `size`, so that it covers it unstretched.
Sprite covering(const Sprite& picture, Vec2 size) {
    // A square picture on an area 2 wide and 3 high gives 1.5, so the middle two thirds of its
    // width is kept at full height. An area 2 wide and 1 high gives 0.5, which keeps the full
    // width and the middle half of the height.
    const float taller = (size.y / size.x) / (picture.pixel_size().y / picture.pixel_size().x);
    return picture.part(Rect::around(Vec2{0.5f}, taller > 1 ? Vec2{1 / taller, 1} : Vec2{1, taller}));
}

// The rows follow from the area's shape, so that the texture's pixels stay square: an area of 8 by
// 12 gives 360 by 540. The painter gets that size along with each uv.
TexturePtr painted_layer(const Rect& area, Colour (*paint)(Vec2, Vec2)) {
    const IVec2 size{layer_columns, round_to_int(layer_columns * area.size().y / area.size().x)};
    const Vec2 extent(size);
    return std::make_shared<Texture>(
        Bitmap::painted(size, [paint, extent](Vec2 uv) { return paint(uv, extent); }),
        TextureDef{.has_mipmaps = false});
}

/// The picture, the layer over it that the finger wipes away, the button that brings the layer back
/// and the bits that fly from the finger.
MistDraw& add_toy(Object& root, Object& pane_parent, const Rect& area, const Look& look,
                  const ParticlesDef& bits) {
    add_sprite(
        root, "Picture",
        {.sprite = covering(art(look.picture), area.size()), .size = area.size(), .order = picture_order},
        Vec3(area.centre(), 0));

    // The caller chooses the parent: the card sorts its foil and shine as a group, while the
    // window passes root. The collider is on the same object and covers just the layer.
    Object& pane =
        add_sprite(
            pane_parent, look.layer == mist_at ? "Mist" : "Coat",
            {.sprite = Sprite{painted_layer(area, look.layer)}, .size = area.size(), .order = layer_order},
            Vec3(area.centre(), 0))
            .object();
    pane.add<Collider2D>({.shape = shape::Rectangle{area.size()}});
    Object& sound = pane.add_child("Sound");
    sound.add<AudioSource>({.sound = look.sound(), .loops = true, .plays_on_enable = true});
    // The source plays on being enabled, so switching this child on and off is enough to start and
    // stop the loop. It is left off so that the scene opens in silence.
    sound.set_active(false);
    auto& mist = pane.add<MistDraw>();
    mist.erSize = look.wipe_radius;
    mist.sound = sound;

    Object& hud = add_hud(root);
    mist.effects = add_confetti(hud);
    Button& restart =
        kit::add_text_button(hud, "Restart", {.anchor = anchor::bottom, .at = {0, 125}, .size = {520, 140}},
                             look.restart_label, action(mist, &MistDraw::RestartFunctionality), look.button);
    mist.restrtbtn = restart.object();
    Object& hint = add_hint(hud, {.caption = look.hint, .at = {0.3f, 0.6f}, .to = Vec2{0.7f, 0.5f}});
    mist.wiped_at.subscribe(hint, [&hint](Vec3) { hint.set_active(false); });

    // The view, once clear, twinkles all over.
    ParticlesDef glints = twinkles(0.4f);
    glints.order = flake_order;
    auto& sparkles = root.add_child("Sparkles").add<Particles>(glints);
    // The area is captured by copy, because the reference belongs to the caller and the
    // celebration comes after the build has returned. Each glint gets its own point: min plus a
    // random share of the size on each axis.
    mist.celebrated.subscribe(sparkles, [&sparkles, area] {
        constexpr int glint_count = 18;
        for (int i = 0; i < glint_count; ++i)
            sparkles.emit_at(Vec3(area.min + area.size() * Vec2{rng().fraction(), rng().fraction()}, 0), 1);
    });

    auto& flying = root.add_child("Drops").add<Particles>(bits);
    // About two reports in five throw a bit, so 100 along a stroke give some 40.
    mist.wiped_at.subscribe(flying, [&flying](Vec3 at) {
        if (rng().chance(0.4f)) flying.emit_at(at, 1);
    });
    return mist;
}

// The window: a painted frame with glazing bars, a deep sill with a fern and a cup of cocoa, and
// curtains tied back on a brass rod, in a warm room.

constexpr float frame_width = 44, frame_slice = 60, bar_width = 26;

void add_glazing_bars(Object& window, const Rect& area) {
    const Sprite down = art("bar_down"), across = art("bar_across");
    add_sprite(window, "Upright",
               {.sprite = down, .size = {pixels(bar_width), area.size().y}, .order = frame_order},
               Vec3(area.centre(), 0));
    // Tall panes are parted in three, like a sash window; squat ones in two.
    const int crossbars = area.size().y > 1.3f * area.size().x ? 2 : 1;
    // A pane of 8 by 12 is over the limit of 10.4 and gets two bars, 4 and 8 above its foot; one
    // of 8 by 10 gets a single bar at 5.
    for (int i = 1; i <= crossbars; ++i) {
        const float y =
            area.min.y + area.size().y * static_cast<float>(i) / static_cast<float>(crossbars + 1);
        add_sprite(window, fmt::format("Crossbar{}", i),
                   {.sprite = across, .size = {area.size().x, pixels(bar_width)}, .order = frame_order},
                   {area.centre().x, y, 0});
    }
}

// The droplets have a texture of their own above the mist, so wiping the layer leaves them on the
// glass.
void add_glass(Object& window, const Rect& area) {
    add_sprite(
        window, "Droplets",
        {.sprite = Sprite{painted_layer(area, droplets_at)}, .size = area.size(), .order = glass_order},
        Vec3(area.centre(), 0));
    add_sprite(window, "Sheen",
               {.sprite = art("sheen"),
                .size = area.size(),
                .order = glass_order,
                .colour = palette::white.with_alpha(0.16f),
                .additive = true},
               Vec3(area.centre(), 0));
}

// The frame reaches 44 pixels past the pane on each side, and slicing keeps its corners from
// stretching with the pane's shape. Its shadow is 35 pixels larger on each side and falls to the
// lower right.
void add_frame(Object& window, const Rect& area) {
    const Vec2 outer = area.size() + Vec2{2 * pixels(frame_width)};
    add_sprite(window, "FrameShadow",
               {.sprite = sprites::rounded_shadow(),
                .size = outer + pixels(70),
                .order = picture_order - 1,
                .colour = rgb(0x8A4A6A, 0.35f),
                .border = pixels(80)},
               {area.centre().x + pixels(6), area.centre().y - pixels(14), 0});
    add_sprite(window, "Frame",
               {.sprite = art("frame").sliced(Vec2{frame_slice}),
                .size = outer,
                .order = frame_order,
                .border = pixels(frame_slice)},
               Vec3(area.centre(), 0));
}

void add_sill(Object& window, const Rect& area) {
    constexpr float sill_height = 110, sill_overhang = 70;
    // The sill's upper edge lies 18 pixels below the pane, so it covers the lower 26 of the
    // frame's 44.
    const float top = area.min.y - pixels(frame_width) + pixels(26);
    const Vec2 size{area.size().x + 2 * pixels(frame_width + sill_overhang), pixels(sill_height)};
    add_sprite(window, "SillShadow",
               {.sprite = sprites::rounded_shadow(),
                .size = size + Vec2{pixels(40), pixels(60)},
                .order = picture_order - 1,
                .colour = rgb(0x8A4A6A, 0.4f),
                .border = pixels(50)},
               {area.centre().x, top - size.y / 2 - pixels(30), 0});
    add_sprite(
        window, "Sill",
        {.sprite = art("sill").sliced(Vec2{30, 0}), .size = size, .order = prop_order, .border = pixels(30)},
        {area.centre().x, top - size.y / 2, 0});

    // On the sill's ends, clear of the glass.
    constexpr float prop_height = 230;
    // The props are pivoted at their foot, so this is where they stand: 30 pixels down the sill's
    // face, with their middles 89 pixels outside the pane.
    const float standing = top - pixels(30);
    const float left = area.min.x - pixels(frame_width + sill_overhang / 2 + 10);
    const float right = area.max.x + pixels(frame_width + sill_overhang / 2 + 10);
    add_sprite(window, "Fern",
               {.sprite = art("plant").with_pivot({0.5f, 0}),
                .size = {0, pixels(prop_height)},
                .order = prop_order + 1},
               {left, standing, 0});
    add_sprite(window, "Cocoa",
               {.sprite = art("cocoa").with_pivot({0.5f, 0}),
                .size = {0, pixels(prop_height * 0.85f)},
                .order = prop_order + 1},
               {right, standing, 0});
}

void add_curtains(Object& window, const Rect& area) {
    const float rod_y = area.max.y + pixels(80);
    const float bottom = area.min.y - pixels(frame_width - 20);
    constexpr float curtain_width = 200;
    const Sprite curtain = art("curtain");
    for (const float side : {-1.0f, 1.0f}) {
        // The centre is 50 pixels in from the screen's edge, so a 200-pixel curtain loses its
        // outer 50 off screen and ends 150 in. That is the window's side margin, so the curtain
        // stops at the pane.
        const float x = side * (scene_width / 2 - pixels(curtain_width / 2 - 50));
        SpriteRenderer& hanging = add_sprite(
            window, side < 0 ? "LeftCurtain" : "RightCurtain",
            {.sprite = curtain, .size = {pixels(curtain_width), rod_y - bottom}, .order = curtain_order},
            {x, (rod_y + bottom) / 2, 0});
        // Seen from behind, the same curtain hangs the other way round.
        if (side > 0) hanging.object().set_local_rotation(glm::angleAxis(glm::radians(180.0f), axis::up));
    }
    add_sprite(window, "Rod",
               {.sprite = art("rod"), .size = {scene_width, pixels(80)}, .order = curtain_order + 1},
               {0, rod_y, 0});
}

/// Warm lamplight from the room, and daylight falling on the sill.
void add_light(Object& window, const Rect& area) {
    // Both glows add light to what lies beneath, and they sit one above the flying drops, so those
    // are tinted too. This one is centred on the screen's left edge.
    add_sprite(window, "Lamplight",
               {.sprite = sprites::glow(),
                .size = Vec2{9},
                .order = prop_order + 2,
                .colour = rgb(0xFFC890, 0.28f),
                .additive = true},
               {-scene_width / 2, area.max.y, 0});
    add_sprite(window, "Daylight",
               {.sprite = sprites::glow(),
                .size = {area.size().x * 1.3f, pixels(260)},
                .order = prop_order + 2,
                .colour = rgb(0xFFF6E0, 0.3f),
                .additive = true},
               {area.centre().x, area.min.y - pixels(20), 0});
}

// The scratch card: a gold-edged card on a table, whose foil catches the light as it is tilted.

/// Keeps a mask the same shape as the foil that is left, so the shine only crosses the foil.
class FoilShape : public Behaviour {
public:
    explicit FoilShape(SpriteRenderer& foil) : foil_(foil) {}

    // The foil's current sprite is taken anew each frame, so the mask follows even when the foil
    // is given another one. The mask has to be on this same object.
    void on_late_frame() override { object().get<SpriteMask>().sprite = foil_->sprite; }

private:
    Ref<SpriteRenderer> foil_;
};

/// A band of light that sweeps over the card now and then.
class Shine : public Behaviour {
public:
    Shine(float half_width, float period) : half_width_(half_width), period_(period) {}

    // The place comes straight from the clock, so no error builds up. With a half width of 4 and a
    // period of 3.6, the band goes from -6.4 to 6.4 in 1.4 seconds, then waits 2.2 seconds past
    // the right edge. The period must be longer than the sweep, or the band jumps back part way.
    void on_frame() override {
        constexpr float sweep = 1.4f;
        const float phase = static_cast<float>(std::fmod(game_time().precise_now(), period_)) / sweep;
        const Vec3 at = object().local_position();
        object().set_local_position(
            {-half_width_ * 1.6f + 3.2f * half_width_ * std::min(phase, 1.0f), at.y, at.z});
    }

private:
    float half_width_, period_;
};

// The sorting group ranks the card's children among themselves and places the whole card at
// layer_order, so the band's layer_order + 1 puts it just over the foil. Call this after add_toy,
// since the mask starts from the foil's sprite.
void add_shine(Object& card, const Rect& area, SpriteRenderer& foil) {
    card.add<SortingGroup>(layer_order);
    card.add_child("FoilShape", Vec3(area.centre(), 0))
        .add<SpriteMask>({.sprite = foil.sprite, .size = area.size()})
        .object()
        .add<FoilShape>(foil);
    Object& band = add_sprite(card, "Shine",
                              {.sprite = sprites::glow(),
                               .size = {pixels(170), area.size().y * 2.2f},
                               .order = layer_order + 1,
                               .colour = rgb(0xFFF8E8, 0.4f),
                               .additive = true,
                               .masking = Masking::InsideMask},
                              Vec3(area.centre(), 0))
                       .object();
    // Leaning by 22 degrees, a band 2.2 times the card's height still spans about 2.04 heights, so
    // its ends stay outside the foil.
    band.set_local_rotation(glm::angleAxis(glm::radians(-22.0f), axis::forward));
    band.add<Shine>(area.size().x / 2, 3.6f);
}

void add_card(Object& root, const Rect& area) {
    constexpr float edge = 34, slice = 60;
    const Vec2 outer = area.size() + Vec2{2 * pixels(edge)};
    add_sprite(root, "CardShadow",
               {.sprite = sprites::rounded_shadow(),
                .size = outer + pixels(80),
                .order = picture_order - 1,
                .colour = rgb(0x3A4A9C, 0.4f),
                .border = pixels(90)},
               {area.centre().x + pixels(10), area.centre().y - pixels(22), 0});
    add_sprite(root, "CardEdge",
               {.sprite = art("card_edge").sliced(Vec2{slice}),
                .size = outer,
                .order = frame_order,
                .border = pixels(slice)},
               Vec3(area.centre(), 0));
    // The coin's centre is 60 pixels below the foil and its radius is 85, so it laps 25 pixels
    // over the foil near the lower right corner.
    add_sprite(root, "Coin", {.sprite = art("coin"), .size = Vec2{pixels(170)}, .order = prop_order},
               {area.max.x - pixels(40), area.min.y - pixels(60), 0});
}

}  // namespace

void build(Object& root) {
    // layer_area takes its half height from this same call; if the two differed, the margins would
    // no longer be measured from the screen's edges.
    add_camera(root, {.orthographic = true}).size = size_for_width(scene_width);
    add_backdrop(root, art("room"));
    const Rect area = layer_area(window_look.margins);
    add_toy(root, root, area, window_look,
            {.sprites = {sprites::disc()},
             .colours = {rgb(0xF4FAFF, 0.8f)},
             .life = {0.3f, 0.6f},
             .size = {0.05f, 0.12f},
             .speed = {0.3f, 1.2f},
             .gravity = {0, -2.0f, 0},
             .order = flake_order});
    Object& window = root.add_child("Window");
    add_glass(window, area);
    add_glazing_bars(window, area);
    add_frame(window, area);
    add_sill(window, area);
    add_curtains(window, area);
    add_light(window, area);
}

void build_scratch(Object& root) {
    add_camera(root, {.orthographic = true}).size = size_for_width(scene_width);
    add_backdrop(root, art("table"));
    const Rect area = layer_area(scratch_look.margins);
    Object& card = root.add_child("Card");
    // The card exists first because the foil hangs from it, and the shine comes after because it
    // needs the foil's renderer. The edge, shadow and coin go under root, outside the sorting
    // group.
    MistDraw& foil = add_toy(root, card, area, scratch_look,
                             {.sprites = {sprites::sparkle(), sprites::disc()},
                              .colours = {rgb(0xE8ECF6), rgb(0xC4CADC), rgb(0xFFE680)},
                              .life = {0.4f, 0.8f},
                              .size = {0.06f, 0.14f},
                              .speed = {0.5f, 1.6f},
                              .gravity = {0, -7.0f, 0},
                              .order = flake_order});
    add_shine(card, area, foil.object().get<SpriteRenderer>());
    add_card(root, area);
}

}  // namespace games::mistywindow
