/*
 * Builds the fortune-teller's scene: a crystal ball above, three cards below, a tally of rounds,
 * the sounds and a result panel. The manager component is made first, and the helpers then store
 * in it the renderers, animators, marks and clips that it works with. Effects which need no
 * decision from the manager hang on its events instead: dealt clears the glow and plays the deal
 * sound, guessed marks the chosen card and starts the suspense, judged sets off the sparkles. The
 * cards and the tally rely on fixed parent and child positions, so their nesting is part of the
 * contract with the manager.
 */
#include "games/boardpuzzles/luckfinder/scene.hpp"

#include "games/boardpuzzles/luckfinder/luck_finder_manager.hpp"
#include "games/boardpuzzles/luckfinder/sounds.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::luckfinder {
namespace {

constexpr const char* charms[] = {"🍀", "🌙", "⭐", "🦋", "🌈", "🍄", "🔑", "👑", "🐞", "🌻", "💎", "🦄", "🔔", "🍒"};
// The card centres stand at -3.15, 0 and 3.15. With cards 2.9 wide that leaves gaps of about 0.25,
// and the outer edges, near 4.6, stay inside the half width of 5.
constexpr float scene_width = 10, card_pitch = 3.15f;
const Vec3 ball_place{0, 1.75f, 0};
const Vec2 card_size{2.9f, 3.9f};
// Listed from back to front. The secret comes after the mist and before the shine, so the picture
// covers the mist while the highlight on the glass still lies over the picture.
enum Order {
    aura_order,
    ball_order,
    mist_order,
    secret_order,
    shine_order,
    card_glow_order,
    card_order,
    picture_order
};

/// The ball's mist whirls up, and parts to show the picture.
void add_crystal_ball(Object& root, luckFinderManager& manager) {
    Object& ball = root.add_child("CrystalBall", ball_place);
    SpriteRenderer& aura = add_sprite(ball, "Aura",
                                      {.sprite = sprites::glow(),
                                       .size = Vec2{11},
                                       .order = aura_order,
                                       .colour = rgb(0xC888FF, 0.5f),
                                       .additive = true});
    add_sprite(ball, "Glass",
               {.sprite = load_sprite("luckfinder/ball").with_pivot({0.5f, 0.6f}),
                .size = {5.6f, 0},
                .order = ball_order});
    add_sprite(ball, "Shine",
               {.sprite = load_sprite("luckfinder/shine"), .size = Vec2{5}, .order = shine_order});
    Object& whirl = ball.add_child("Whirl");
    Object& mist = add_sprite(whirl, "Mist",
                              {.sprite = load_sprite("luckfinder/mist"),
                               .size = Vec2{4.8f},
                               .order = mist_order,
                               .additive = true})
                       .object();
    // A full turn ends in the pose it began with, and the linear ease keeps the speed even, so the
    // loop shows no seam. The mist turns itself while the reveal turns its parent, Whirl, so the
    // two motions add up and neither overwrites the other.
    mist.add<Animator>(Clip::looping(16).rotation(mist, {{0, {}}, {16, {0, 0, -360}, Ease::Linear}}));

    // The holder is scaled by the reveal and the mark inside it is rocked by its own looping
    // animator, which lets the question mark shrink away while it still sways.
    Object& holder = ball.add_child("QuestionHolder");
    Object& mark = holder.add_child("QuestionMark");
    mark.add<Text>("?", TextStyle{.size = 3, .colour = palette::white, .shadow_drop = 0.02f}).order =
        secret_order;
    manager.questionmark = mark.add<Animator>(
        Clip::looping(2).rotation(mark, {{0, {}}, {0.5f, {0, 0, 8}}, {1.5f, {0, 0, -8}}, {2, {}}}));

    SpriteRenderer& flash = add_sprite(
        ball, "Flash",
        {.sprite = sprites::glow(), .size = Vec2{5.4f}, .order = mist_order, .colour = palette::clear});
    manager.finalSR = add_sprite(ball, "Secret", {.size = {2.3f, 0}, .order = secret_order});
    // The question mark is gone by 0.35 s, the flash is at its fullest at 0.85 s, and the picture
    // grows from 0.8 to 1.15 s, so it seems to burst out of the light. The whirl makes two whole
    // turns and the aura returns to its first colour, so both end as they started. The flash stays
    // at 0.8 alpha as a pale ground behind the picture.
    Clip reveal(1.3f);
    reveal.scale(holder, {{0, Vec3{1}}, {0.35f, Vec3{0}, Ease::InBack}})
        .rotation(whirl, {{0, {}}, {1.3f, {0, 0, -720}, Ease::InOutCubic}})
        .colour(flash, flash.colour,
                {{0, palette::clear},
                 {0.85f, palette::white, Ease::InCubic},
                 {1.3f, palette::white.with_alpha(0.8f)}})
        .colour(aura, aura.colour, {{0, aura.colour}, {0.9f, rgb(0xFFC0F0, 0.9f)}, {1.3f, aura.colour}})
        .scale(manager.finalSR->object(), {{0.8f, Vec3{0}}, {1.15f, Vec3{1}, Ease::OutBack}});
    // This has to sit on the ball itself, the parent of Secret, because the manager finds the
    // reveal through the parent of finalSR.
    ball.add<Animator>(std::move(reveal));
}

// Returns the picture's renderer, whose parent is the Face object with the deal animation. Place
// runs from 0 to 2 and gives a side of -1, 0 or 1, which fans the cards: place 0 sits at x -3.15,
// 0.12 lower than the middle card and tilted by 4 degrees, and place 2 mirrors it.
SpriteRenderer& add_card(Object& root, luckFinderManager& manager, int place) {
    const auto side = static_cast<float>(place - 1);
    Object& seat =
        root.add_child(fmt::format("Card{}", place), {side * card_pitch, -4.35f - std::abs(side) * 0.12f, 0})
            .set_local_euler({0, 0, -side * 4});
    // The collider and the press handler belong to the seat, not to the face, so the tap area
    // keeps its size while the deal animation squeezes the face.
    seat.add<Collider2D>({.shape = shape::Rectangle{card_size}});
    seat.add<clickeventscript>(place);
    Object& glow = add_sprite(seat, "Chosen",
                              {.sprite = sprites::rounded_shadow(),
                               .size = card_size + 1.1f,
                               .order = card_glow_order,
                               .colour = palette::sun,
                               .border = 1})
                       .object();
    manager.dealt.subscribe(hides(glow));
    // The glow and the seat are held by reference and must live as long as the subscription; place
    // is a parameter, so it is copied. Every card hears each guess, which also switches off the
    // glow of the cards that were not chosen.
    manager.guessed.subscribe([&glow, &seat, place](int guess) {
        glow.set_active(guess == place);
        if (guess == place) punch_scale(seat, Vec3{0.1f});
    });

    Object& card =
        add_sprite(
            seat, "Face",
            {.sprite = load_sprite("luckfinder/card"), .size = {card_size.x + 0.3f, 0}, .order = card_order})
            .object();
    // The cards open one after another, at 0, 0.1 and 0.2 s. The last one is done at 0.5 s, within
    // the clip's 0.6; a longer stagger would need a longer clip.
    const float start = 0.1f * static_cast<float>(place);
    card.add<Animator>(
        Clip(0.6f).scale(card, {{start, {0, 0.9f, 1}}, {start + 0.3f, Vec3{1}, Ease::OutBack}}));
    return add_sprite(card, "Picture", {.size = {1.8f, 0}, .order = picture_order}, {0, 0.05f, 0});
}

// Ten cells of 84, nine gaps of 12 and a padding of 14 at either end make the row 976 wide. More
// rounds or larger cells widen it by the same sum.
void add_tally(Object& hud, luckFinderManager& manager) {
    constexpr float side = 84, gap = 12;
    Object& row = add_image(hud, "Tally", {.anchor = anchor::top, .at = {0, -kit::hub_bar_height - 66}},
                            {.sprite = sprites::rounded(), .colour = rgb(0x1E1458, 0.55f), .border = 56})
                      .object();
    row.add<Grid>({.cell = Vec2{side}, .spacing = {gap, 0}, .padding = Vec2{14}});
    for (int round = 0; round < luckFinderManager::rounds; ++round) {
        Object& place = add_image(row, fmt::format("Round{}", round + 1), {},
                                  {.sprite = sprites::ring(), .colour = rgb(0xFFDD88, 0.6f)})
                            .object();
        // The tick must be added before the cross, since the manager tells them apart by child
        // index. The places are likewise stored in round order.
        kit::add_badge(place, "Tick", Layout::fill(), kit::Icon::Tick, palette::mint);
        kit::add_badge(place, "Cross", Layout::fill(), kit::Icon::Close, palette::coral);
        for (Object* mark : place.children()) {
            mark->set_active(false);
            kit::pop_in_when_shown(*mark, 2);
        }
        manager.questions.emplace_back(place);
    }
}

// The sounds are made once, here, and the two event handlers keep their own in the lambda, so no
// round has to wait for synthesis.
void add_sound_and_sparkle(Object& root, luckFinderManager& manager) {
    manager.finalsource = root.add<AudioSource>();
    manager.correctclip = lucky_sound();
    manager.wrongclip = unlucky_sound();
    manager.dealt.subscribe([deal = deal_sound()] { audio().play(deal); });
    manager.guessed.subscribe([suspense = suspense_sound()](int) { audio().play(suspense); });

    auto& burst = root.add_child("Burst", ball_place).add<Particles>(twinkles(1.7f));
    // A wrong guess emits nothing; a right one throws 40 sparkles from the middle of the ball.
    manager.judged.subscribe([&burst](bool was_right) { burst.emit(was_right ? 40 : 0); });
    root.add_child("Stardust", {0, 3, 0})
        .add<Particles>({.sprites = {sprites::sparkle()},
                         .colours = {palette::white, palette::sun},
                         .burst = 8,
                         .rate = 6,
                         .life = {1.5f, 3},
                         .size = {0.2f, 0.55f},
                         .speed = 0.1f,
                         .flat = true,
                         .area = {10, 12, 0},
                         .fade_in = 0.5f,
                         .fade_out = 0.5f});
}

}  // namespace

// The order matters in two places: the manager must exist before the helpers fill it in, and the
// HUD before the tally, hint and panel that hang on it.
void build(Object& root) {
    add_camera(root, {.orthographic = true});
    add_backdrop(root, load_sprite("luckfinder/tent"));
    auto& manager = root.add<luckFinderManager>();
    // Fully transparent: it is there for its bounds, from which the manager can take the width to
    // show.
    manager.sr = add_sprite(root, "Width", {.size = Vec2{scene_width}, .colour = palette::clear});
    // The three cards of a round are expected to differ, so this list needs at least three
    // entries.
    for (const char* charm : charms) manager.allsprites.push_back(emoji(charm));

    add_crystal_ball(root, manager);
    // The place numbers have to match the order of the three renderers, because a guess is
    // compared by number.
    manager.firstSR = add_card(root, manager, 0);
    manager.secondSR = add_card(root, manager, 1);
    manager.thirdSR = add_card(root, manager, 2);
    add_sound_and_sparkle(root, manager);

    Object& hud = add_hud(root);
    add_tally(hud, manager);
    add_hint(hud, {.caption = "Which one is in the ball?",
                   .shows_hand = false,
                   .caption_height = screen().height() / 2 - 205});
    const ResultPanel result = add_result_panel(hud, "ResultPanel", "The ball has spoken", "Play again",
                                                action(manager, &luckFinderManager::tapagain));
    manager.resultPanel = result.panel;
    manager.resultshow = result.result;
    add_confetti_behind(result.panel);
}

}  // namespace games::luckfinder
