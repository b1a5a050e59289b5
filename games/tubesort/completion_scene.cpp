/*
 * Builds the dialog shown over a solved level: a card with a crest of stars, an offer with a
 * swinging needle, and a payout with the button to the next level. The Panel is created first, and
 * add_offer and add_payout then hand it the objects that it works with. The buttons of the offer
 * call the panel's handlers, while the next-level button goes to the game manager. When the
 * manager leaves the level, a panel that is still live is continued as if by its button.
 */
#include "games/tubesort/level_completion_panel.hpp"
#include "games/tubesort/panels.hpp"
#include "games/tubesort/widgets.hpp"

namespace games::tubesort {
namespace {

using Panel = LevelCompletionPanel;

// From one side to the other takes half of the time, 180 degrees in 0.75 s.
constexpr float swing_degrees = 90, swing_seconds = 1.5f;
const Vec2 card_size{900, 1060}, button_size{620, 140};
/// Of the next-level button's centre above the card's lower edge.
constexpr float next_level_height = 130;
/// How far the middle star of the crest reaches above the card.
constexpr float crest_rise = 185;

Text& label_of(const Object& button) {
    return button.find("Label")->get<Text>();
}

/// Three stars over the card, which spring up in turn.
void add_crest(Object& card) {
    // The middle star comes last. It overlaps each neighbour by 30, as the centres are 205 apart
    // and the half widths are 135 and 100.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        // The stars start from left to right, at 0.13, 0.25 and 0.37 s, and each takes 0.35 s to
        // grow.
        const float start = 0.25f + side * 0.12f, end = start + 0.35f;
        // The middle star's centre is 50 above the card's edge and its half height is 135, which
        // gives the 185 of crest_rise. Change them together, or card_bottom leaves the wrong room.
        Object& star = add_image(card, "Star",
                                 {.anchor = anchor::top,
                                  .at = {side * 205, side == 0 ? 50 : 10},
                                  .size = Vec2{side == 0 ? 270.0f : 200.0f}},
                                 {.sprite = star_picture()})
                           .object();
        star.set_local_euler({0, 0, -side * 16});
        star.add<Animator>(Clip(end).scale(star, {{start, Vec3{0.01f}}, {end, Vec3{1}, Ease::OutBack}}));
    }
}

// The hub is the point that dial and needle share: each picture is pivoted a little above its
// lower edge, 60 and 70 of 440, so that the needle turns about the dial's centre. Both come from
// one sheet 900 wide, the dial from the left 760 and the needle from the remaining 140.
void add_wheel(Object& parent, Panel& panel) {
    constexpr float label_radius = 235;
    const Sprite sheet = load_sprite("tubesort/wheel");
    Object& hub = add_rect(parent, "Wheel", {.at = {0, -25}});
    add_image(hub, "Dial", {.size = {760, 440}, .pivot = {0.5f, 60 / 440.0f}},
              {.sprite = sheet.part({{0, 0}, {760 / 900.0f, 1}})});
    for (const auto& [angle, label] :
         {std::pair{-77.0f, "x2"}, {-44.0f, "x3"}, {0.0f, "x5"}, {44.0f, "x3"}, {77.0f, "x2"}}) {
        // Angles count from straight up, hence the 90. The middle factor is larger and sits 15
        // higher, at 235 + 15 = 250 above the hub.
        add_text(hub, "Factor",
                 {.at = direction_at(90 + angle) * label_radius + Vec2{0, angle == 0 ? 15 : 0}}, label,
                 {.size = angle == 0 ? 88.0f : 68.0f, .colour = palette::white, .shadow_drop = 0.06f});
    }
    Object& needle = add_image(hub, "Needle", {.size = {140, 440}, .pivot = {0.5f, 70 / 440.0f}},
                               {.sprite = sheet.part({{760 / 900.0f, 0}, {1, 1}})})
                         .object();
    const Vec3 left{0, 0, swing_degrees};
    // The first and last keys are the same, so the loop has no jump, and linear easing keeps the
    // needle at one speed throughout.
    needle.add<Animator>(Clip::looping(swing_seconds)
                             .rotation(needle, {{0, left},
                                                {swing_seconds / 2, -left, Ease::Linear},
                                                {swing_seconds, left, Ease::Linear}}));
    panel.wheelNeedle = needle;
}

// Everything here hangs under one object that fills the card, so the panel can show or hide the
// offer as a whole.
void add_offer(Object& card, Panel& panel) {
    Object& offer = add_rect(card, "NeedlePanel", Layout::fill());
    panel.needlePanel = offer;
    add_wheel(offer, panel);
    // The buttons start with empty labels, whose Text objects are handed to the panel to fill in.
    const auto add_button = [&](const char* name, float y, Colour colour,
                                void (Panel::*handler)()) -> Object& {
        const Layout place{.anchor = anchor::bottom, .at = {0, y}, .size = button_size};
        return on_click(kit::add_text_button(offer, name, place, "", {}, colour), action(panel, handler));
    };
    panel.stopButton = add_button("Stop", 290, palette::orange, &Panel::stopbutton);
    // Claim has exactly the place of Stop, so only one of the two should be shown at a time.
    panel.claimButton = add_button("Claim", 290, palette::mint, &Panel::claimbutton);
    add_video_badge(*panel.claimButton, {-30, -14});
    panel.stopButtonText = label_of(*panel.stopButton);
    panel.claimButtonText = label_of(*panel.claimButton);

    Object& carry_on = add_button("Continue", 120, rgb(0xE9E4FB), &Panel::continuebutton);
    add_text(carry_on, "Word", {.at = {-145, 4}}, "Continue", {.size = 48});
    add_image(carry_on, "Star", {.at = {218, 6}, .size = Vec2{76}}, {.sprite = star_picture()});
    // The button's own label carries just the changing part. It is moved to x 73, between the
    // fixed word at -145 and the star at 218.
    panel.continueText = label_of(carry_on);
    panel.continueText->style.size = 48;
    panel.continueText->object().set_local_position({73, 4, 0});
}

// The amount stays empty until the panel raises paid, which writes the total and sets off the
// stars. The next-level button belongs to the card and not to the payout, so showing the payout
// does not show the button, and the panel holds both.
void add_payout(Object& card, Panel& panel, ColorSortGameManager& game) {
    Object& payout = add_rect(card, "Payout", {.at = {0, 110}});
    panel.starins = payout;
    kit::pop_in_when_shown(payout, 0.4f);
    add_image(payout, "Glow", {.size = Vec2{760}},
              {.sprite = sprites::glow(), .colour = palette::sun.with_alpha(0.7f)});
    add_image(payout, "Star", {.size = Vec2{360}}, {.sprite = star_picture()});
    Text& amount =
        add_text(payout, "Amount", {.at = {0, -270}}, "", {.size = 140, .colour = palette::orange});
    panel.nextbutton = on_click(
        kit::add_text_button(card, "NextLevel",
                             {.anchor = anchor::bottom, .at = {0, next_level_height}, .size = button_size},
                             "Next level", {}),
        action(game, &ColorSortGameManager::hurry_completion));
    // The handler refers to the amount text, so it is subscribed in that object's name, while the
    // shower is kept by value because the local one ends with this function.
    panel.paid.subscribe(amount, [&amount, shower = add_star_shower(card, {0, 110}, game)](int total) {
        amount.text = fmt::format("+{}", total);
        shower();
    });
}

/// The card's lower edge above the bottom of the screen. The stars are paid with a toast, which must
/// cover none of the card's buttons: the card stands above the toast where the screen has room for it,
/// and otherwise low enough that its next-level button lies below the toast.
float card_bottom() {
    const float above_toast = Screen::toast_line + Screen::toast_clearance;
    const float room = screen().height() - kit::hub_bar_height - above_toast;
    // The card and its crest, 1060 + 185 = 1245. With room to spare, the rest is split evenly
    // above and below.
    const float needed = card_size.y + crest_rise;
    if (room >= needed) return above_toast + (room - needed) / 2;
    // The button's upper edge is 130 + 70 = 200 above the card's lower edge, so this puts it just
    // the clearance below the toast line.
    return Screen::toast_line - Screen::toast_clearance - next_level_height - button_size.y / 2;
}

}  // namespace

Object& add_completion_panel(Object& hud, ColorSortGameManager& game) {
    const kit::Dialog dialog = kit::add_dialog(hud, "LevelComplete", card_size, "Well sorted!");
    // Turns a height above the screen's lower edge into an offset from its middle: with a lower
    // edge at 400 on a screen 1920 high, 400 + 530 - 960 = -30.
    dialog.card.set_local_position({0, card_bottom() + card_size.y / 2 - screen().height() / 2, 0});
    Object& title = *dialog.card.find("Title");
    title.move_by({0, -25, 0});
    const Vec3 lean{0, 0, 2};
    dialog.panel.add<Animator>(Clip::looping(2).rotation(title, {{0, lean}, {1, -lean}, {2, lean}}));

    auto& panel = dialog.panel.add<Panel>();
    add_crest(dialog.card);
    add_offer(dialog.card, panel);
    add_payout(dialog.card, panel, game);
    // A player who lets the time run out still gets the plain amount.
    game.leaving_solved_level.subscribe(panel, [&panel] {
        if (panel.is_live()) panel.continuebutton();
    });
    return dialog.panel;
}

}  // namespace games::tubesort
