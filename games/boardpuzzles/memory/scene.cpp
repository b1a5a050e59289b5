/*
 * Builds the memory game's scene in one of two settings, which share their code and differ in a
 * Looks value. build and build_music pass their Looks to build_game, which works out the width of
 * the view, creates the manager and fills in its links to cards, sounds, counter, win card and
 * loading cover. One card is built here, and the manager gets a template for building more like
 * it. The order in build_game matters: the win card shows the pictures that add_cards has loaded
 * into the manager.
 */
#include "games/boardpuzzles/memory/scene.hpp"

#include "games/boardpuzzles/memory/memory_card_manager.hpp"
#include "games/boardpuzzles/memory/sounds.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::memory {
namespace {

// The height of 2.4 is written out again in scene_width; the two must change together.
const Vec2 card_size{3.2f, 2.4f};
constexpr float flip_seconds = 0.46f, picture_height = 2.05f;
/// In screen pixels: the hub's bar and the counter above the cards, a little air below them.
constexpr float room_above = 340, room_below = 70;
enum Order { glow_order, shadow_order, paper_order, picture_order };

/// What makes one setting of the game.
struct Looks {
    std::string folder;
    std::array<const char*, MemoryCardManager::pairs> pictures;
    // In the order of the pictures, so that the robin's song and the robin have the same index.
    std::vector<Sound> sounds;
    Sound flip;
    const char *backdrop, *back, *face, *turns;
    Colour glow, shadow, loading;
    std::string win_words;
};

Looks garden() {
    return {
        .folder = "memory",
        .pictures = {"robin", "bluetit", "owl", "cuckoo", "duck", "parrot", "canary", "dove", "woodpecker"},
        .sounds = bird_songs(),
        .flip = flip_sound(),
        .backdrop = "garden",
        .back = "leafback",
        .face = "leafface",
        .turns = "leafturns",
        .glow = rgb(0xFFF3A0, 0.95f),
        .shadow = rgb(0x2E5C3A, 0.42f),
        .loading = rgb(0xD6F2C8),
        .win_words = "Every bird sang!"};
}

Looks stage() {
    return {
        .folder = "memory",
        .pictures = {"piano", "guitar", "drum", "trumpet", "violin", "xylophone", "bell", "harp", "flute"},
        .sounds = instrument_sounds(),
        .flip = stage_flip_sound(),
        .backdrop = "stage",
        .back = "starback",
        .face = "starface",
        .turns = "starturns",
        .glow = rgb(0xFFD36A, 0.95f),
        .shadow = rgb(0x2A0820, 0.55f),
        .loading = rgb(0x3B1240),
        .win_words = "Bravo, maestro!"};
}

/// Wide enough that all six rows fit between the margins on this shape of screen.
float scene_width() {
    // Six rows have five steps between them; the height of one card and 0.6 of air come on top.
    constexpr float grid_height = 5 * MemoryCardManager::y_sideoffSet + 2.4f + 0.6f;
    // The share of the screen's height left for the grid. The margins take 410 pixels, so a height
    // of 1920 leaves about 0.79; the screen has to be taller than 410 pixels for the share to be
    // positive.
    const float usable = 1 - (room_above + room_below) / screen().height();
    // The view must be grid_height / usable high, and the screen's proportions turn that into a
    // width; 11.4 is the least it can be.
    return std::max(11.4f, grid_height * screen().width() / screen().height() / usable);
}

Sprite art(const Looks& looks, std::string_view name) {
    return load_sprite(fmt::format("{}/{}", looks.folder, name));
}

// Turns the card about its upright axis and swells it to 1.13 halfway, at 0.23 s. The card is then
// seen edge on, so the shadow narrows to 0.12 of its width and slides aside before both return to
// rest. The shadow's resting place is read while the clip is built, so it has to be in position by
// then.
Clip turn_clip(Object& turner, Object& shadow, float from, float to) {
    const float half = flip_seconds / 2;
    const Vec3 rest = shadow.local_position();
    Clip clip(flip_seconds);
    clip.rotation(turner, {{0, {0, from, 0}}, {flip_seconds, {0, to, 0}, Ease::InOutSine}})
        .scale(turner,
               {{0, Vec3{1}}, {half, Vec3{1.13f}, Ease::OutQuad}, {flip_seconds, Vec3{1}, Ease::InQuad}})
        .scale(
            shadow,
            {{0, Vec3{1}}, {half, {0.12f, 1.04f, 1}, Ease::InSine}, {flip_seconds, Vec3{1}, Ease::OutSine}})
        .position(shadow, {{0, rest},
                           {half, rest + Vec3{0.22f, -0.3f, 0}, Ease::OutQuad},
                           {flip_seconds, rest, Ease::InQuad}});
    return clip;
}

// Serves the first card and the copies alike. Glow, shadow and sparkle hang on the card itself and
// do not turn, while the back and the face hang on Turn, which the clips rotate.
void build_card(Object& card, const Looks& looks, MemoryCardManager& manager) {
    card.add<Collider2D>({.shape = shape::Rectangle{card_size}});
    auto& picture = card.add<Picture>();
    picture.controller = manager;

    SpriteRenderer& glow = add_sprite(card, "Glow",
                                      {.sprite = sprites::rounded_shadow(),
                                       .size = card_size + 1.1f,
                                       .order = glow_order,
                                       .colour = palette::clear,
                                       .border = 0.75f});
    Object& shadow = add_sprite(card, "Shadow",
                                {.sprite = sprites::rounded_shadow(),
                                 .size = card_size + 0.3f,
                                 .order = shadow_order,
                                 .colour = looks.shadow,
                                 .border = 0.4f},
                                {0.05f, -0.12f, 0})
                         .object();
    Object& turner = card.add_child("Turn");
    picture.turner = turner;
    picture.cardBack = add_sprite(turner, "Back",
                                  {.sprite = art(looks, looks.back), .size = card_size, .order = paper_order})
                           .object();
    // Turned by 180 so that the face reads the right way round once Turn stands at 180. It starts
    // inactive, because the back and the paper have the same drawing order, which cannot decide
    // between them.
    Object& side = turner.add_child("FaceSide").set_local_euler({0, 180, 0});
    picture.cardFace = side;
    add_sprite(side, "Paper", {.sprite = art(looks, looks.face), .size = card_size, .order = paper_order});
    picture.face = add_sprite(side, "Picture", {.size = {0, picture_height}, .order = picture_order});
    side.set_active(false);

    auto& sparkle = card.add_child("Sparkle").add<Particles>([] {
        ParticlesDef def = twinkles(1.2f);
        def.flat = true;
        // The event in the Complete clip sets off the burst, not the appearance of the card.
        def.plays_on_enable = false;
        return def;
    }());
    Clip complete(0.7f);
    // The single key at 180 keeps the card face up in this state. The glow peaks at 0.18 s and
    // ends at an alpha of 0.7 rather than at zero, so a found pair stays lit.
    complete.rotation(turner, {{0, {0, 180, 0}}})
        .scale(turner, {{0, Vec3{1}}, {0.14f, Vec3{1.12f}, Ease::OutQuad}, {0.7f, Vec3{1}, Ease::OutBack}})
        .colour(glow, glow.colour,
                {{0, palette::clear}, {0.18f, looks.glow}, {0.7f, looks.glow.with_alpha(0.7f)}})
        .event(0.05f, [sparkle = Ref<Particles>(sparkle)] { sparkle->emit(14); });
    // Backflip runs on from 180 to 360 instead of going back, so the card turns the same way both
    // times; 360 looks the same as the 0 of Down.
    picture.cardanimator = card.add<Animator>()
                               .add_state("Down", Clip().rotation(turner, {{0, {}}}))
                               .add_state("Flip", turn_clip(turner, shadow, 0, 180))
                               .add_state("Backflip", turn_clip(turner, shadow, 180, 360))
                               .add_state("Complete", std::move(complete));
}

void add_cards(Object& root, const Looks& looks, MemoryCardManager& manager, float width) {
    for (const char* name : looks.pictures) manager.myPictures.push_back(art(looks, name));
    manager.birdssounds = looks.sounds;
    manager.startrotation = root.add_child("StartRotation");
    manager.mainparent = root.add_child("Cards");

    // The grid's middle sits lower by half the difference of the margins.
    const float drop = (room_above - room_below) / 2 * width / screen().width();
    // The top left card: one column left of the centre and two and a half rows up, as the middle
    // of six rows lies between the third and the fourth. With a width of 11.4 on 1080 pixels, drop
    // is 135 * 11.4 / 1080, about 1.43.
    const Vec3 base{-MemoryCardManager::x_sideoffSet, 2.5f * MemoryCardManager::y_sideoffSet - drop, 0};
    Object& first = root.add_child("Card00", base);
    build_card(first, looks, manager);
    manager.firstPicture = first.get<Picture>();
    // The template outlives this call, so it holds its own copy of the looks and a Ref to the
    // manager instead of references to the parameters.
    manager.card_copy = {.name = "Card",
                         .build = [looks, link = Ref<MemoryCardManager>(manager)](Object& card) {
                             build_card(card, looks, *link);
                         }};
    Object& sounds = root.add_child("Sounds");
    manager.flip = sounds.add<AudioSource>({.sound = looks.flip});
    manager.win = sounds.add<AudioSource>();
}

void add_win_image(Object& hud, const Looks& looks, MemoryCardManager& manager) {
    Object& card = kit::add_card(hud, "WinImage", {.size = {860, 400}}, palette::white, 60);
    add_text(card, "Words", {.at = {0, 110}}, looks.win_words, {.size = 78, .colour = palette::ink});
    add_text(card, "Subtitle", {.at = {0, 30}}, "All nine pairs found",
             {.size = 44, .colour = palette::violet});
    Object& row = add_rect(card, "Pictures", {.at = {0, -95}, .size = {800, 110}});
    // Nine cells of 84 with eight gaps of 4 take 788 of the row's 800.
    row.add<Grid>({.cell = Vec2{84}, .spacing = {4, 0}});
    for (const Sprite& picture : manager.myPictures) add_image(row, "Picture", {}, {.sprite = picture});
    kit::pop_in_when_shown(card, 0.4f);
    add_confetti_behind(card);
    manager.winimage = card;
}

void build_game(Object& root, const Looks& looks) {
    const float width = scene_width();
    add_camera(root, {.orthographic = true});
    add_backdrop(root, art(looks, looks.backdrop));
    auto& manager = root.add<MemoryCardManager>();
    // Fully transparent; it serves to hand the width to the manager.
    manager.sr = add_sprite(root, "Width", {.size = Vec2{width}, .colour = palette::clear});
    add_cards(root, looks, manager, width);

    Object& hud = add_hud(root);
    manager.counterText = add_counter(hud, "Counter", art(looks, looks.turns));
    add_win_image(hud, looks, manager);
    manager.loading = add_loading_cover(hud, looks.loading);
}

}  // namespace

void build(Object& root) {
    build_game(root, garden());
}

void build_music(Object& root) {
    build_game(root, stage());
}

}  // namespace games::memory
