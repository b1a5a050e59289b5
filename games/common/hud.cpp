/*
 * Builds the interface pieces that games lay over their scenes: counters, hints, confetti, result
 * dialogs and loading covers. Each builder makes a small tree of named objects under the parent it
 * is given, and returns what the game will need from it. Some parts are looked up again by name,
 * such as a counter's "Picture", so a name can't be changed in one place alone. Afterwards the
 * pieces run themselves, through small behaviours and looping clips, or start when the game
 * activates them.
 */
#include "games/common/hud.hpp"

#include "games/common/sounds.hpp"

namespace games {
namespace {

// Compares the label with the text seen last, so a game just assigns the text and has nothing to
// announce. Several changes within one frame make a single hop.
class HopOnChange : public Behaviour {
public:
    explicit HopOnChange(Text& text) : text_(text) {}

    // Takes the first text as already seen, so that a counter doesn't hop when it appears.
    void on_start() override { shown_ = text_->text; }
    void on_late_frame() override {
        if (shown_ == text_->text) return;
        shown_ = text_->text;
        // A hop under way is left to finish, so that quick changes don't pile up scales. The new
        // text has been noted all the same, and causes no late hop.
        if (!is_tweening(object())) punch_scale(object(), Vec3{0.1f}, 0.3f);
    }

private:
    Ref<Text> text_;
    std::string shown_;
};

/// A press on the game, its scene or its own controls alike. The hub's buttons round the game are
/// not the player at work on it.
bool is_press_on_game(Object& object) {
    if (!input().pointer_pressed()) return false;
    const Control* pressed = ui().selected();
    // With no control selected the press fell on the scene. Otherwise the control must belong to
    // the same topmost object as this one.
    return !pressed || pressed->object().is_within(object.top());
}

/// Fades its object out once the player acts, so that it stays over nothing that they work on.
class HideOnTouch : public Behaviour {
public:
    void on_frame() override {
        if (!is_press_on_game(object())) return;
        // Switched off first, so that another press during the fade doesn't start a second one.
        // The object itself is deactivated only when the fade is over.
        set_enabled(false);
        fade_to(object(), 0, {.then = hides(object())});
    }
};

void add_hand(Object& hint, const HintDef& def) {
    constexpr float period = 1.9f;
    // The finger's own fade belongs to the gesture; the hand fades away as a whole.
    Object& hand_layer = add_rect(hint, "HandLayer", Layout::fill());
    // Needed only if the hint as a whole stays, since a hint that hides on touch takes its hand
    // along.
    if (!def.hides_on_touch && def.hand_hides_on_touch) hand_layer.add<HideOnTouch>();
    Object& finger = add_rect(hand_layer, "Finger", {.anchor = anchor::at(def.at)});
    Image& ripple = add_image(finger, "Ripple", {.size = Vec2{170}}, {.sprite = sprites::ring()});
    Object& hand = add_image(finger, "Hand", {.size = {200, 240}, .pivot = {0.33f, 0.9f}},
                             {.sprite = load_sprite("common/hand")})
                       .object();
    auto& fade = finger.add<Fade>();

    // Turns fractions of the screen into a distance: from 0.5 to 0.7 across a width of 1080 is
    // 216. Without `to` it is zero, and the finger taps on the spot.
    const Vec3 travel((def.to.value_or(def.at) - def.at) * screen().size(), 0);
    // A drag keeps the hand pressed until 1.4 s, just after the travel ends at 1.35; a tap lets go
    // at 0.75.
    const float lift = def.to ? 1.4f : 0.75f;
    Clip gesture = Clip::looping(period);
    gesture
        .scale(hand,
               {{0.1f, Vec3{1.12f}}, {0.4f, Vec3{0.92f}}, {lift, Vec3{0.92f}}, {lift + 0.3f, Vec3{1.12f}}})
        .position(finger, {{0.5f, {}}, {1.35f, travel}})
        .scale(ripple.object(), {{0.35f, Vec3{0.2f}}, {1, Vec3{1}, Ease::OutCubic}})
        .colour(ripple, ripple.colour, {{0.3f, palette::clear}, {0.4f, palette::white}, {1, palette::clear}});
    // The finger is invisible at both ends of the loop, which hides its jump back to the start.
    if (def.to) gesture.number(fade, fade.opacity, {{0, 0}, {0.2f, 1}, {1.6f, 1}, {period, 0}});
    finger.add<Animator>(std::move(gesture));
}

}  // namespace

Text& add_counter(Object& hud, std::string name, const Sprite& picture, Layout layout, std::string text) {
    constexpr float picture_side = 84, margin = 30;
    if (layout.size == Vec2{}) layout.size = {310, 116};
    Object& pill = kit::add_card(hud, name + "Pill", layout, palette::white, layout.size.y / 2);
    const float taken = picture ? picture_side : 0;
    if (picture) {
        add_image(pill, "Picture",
                  {.anchor = anchor::left,
                   .at = {margin / 2 + picture_side / 2 + 4, 0},
                   .size = Vec2{picture_side}},
                  {.sprite = picture, .fit = Fit::Inside});
    }
    // Beside a picture the label is 84 + 60 = 144 narrower than the pill and sits 42 - 6 = 36
    // right of its middle. Without one it is 60 narrower and centred.
    Text& label = add_text(
        pill, std::move(name),
        {.anchor = anchor::fill, .at = {taken / 2 - (picture ? 6 : 0), 0}, .size = {-taken - 2 * margin, 0}},
        std::move(text), {.size = layout.size.y * 0.56f, .overflow = Overflow::Shrink});
    pill.add<HopOnChange>(label);
    return label;
}

// Goes from the label up to its pill and down to the picture. A counter made without one throws,
// as there is nothing to return.
Image& counter_picture(const Text& counter) {
    Object* picture = counter.object().parent()->find("Picture");
    if (!picture) throw std::logic_error(counter.object().name + " has no picture");
    return picture->get<Image>();
}

Object& add_hint(Object& hud, const HintDef& def) {
    Object& hint = add_rect(hud, "Hint", Layout::fill());
    hint.get<UiRect>().lets_touches_through = true;  // it shows where to touch
    if (def.shows_hand) add_hand(hint, def);
    if (!def.caption.empty()) {
        // One style both measures and draws the caption, so the pill fits with 40 to spare at each
        // side and 18 above and below.
        const TextStyle style{.size = 44, .colour = palette::white};
        const Layout place{.anchor = anchor::bottom,
                           .at = {0, def.caption_height},
                           .size = measure_text(def.caption, style) + Vec2{80, 36}};
        Image& pill =
            add_image(hint, "Pill", place,
                      {.sprite = sprites::rounded(), .colour = palette::ink.with_alpha(0.6f), .border = 46});
        add_text(pill.object(), "Caption", {}, def.caption, style);
    }
    if (def.hides_on_touch) hint.add<HideOnTouch>();
    return hint;
}

Object& add_confetti(Object& hud, Fanfare fanfare) {
    Object& confetti = add_rect(hud, "Confetti", Layout::fill());
    // Hidden before the sound and the cannons are added, because the fanfare plays on enable and
    // would otherwise be heard while the game is being built.
    confetti.set_active(false);
    if (fanfare == Fanfare::Plays)
        confetti.add<AudioSource>({.sound = sounds::fanfare(), .plays_on_enable = true});
    // The cannons stand just off the screen, at -0.02 and 1.02 of its width, and each fires up and
    // inwards.
    for (const float side : {-1.0f, 1.0f}) {
        add_rect(confetti, "Cannon", {.anchor = anchor::at({0.5f + side * 0.52f, 0.35f})})
            .add<Particles>({.sprites = {Sprite{}, Sprite{}, sprites::disc()},
                             .colours = {std::begin(palette::rainbow), std::end(palette::rainbow)},
                             .burst = 70,
                             .life = {1.6f, 2.8f},
                             .size = {18, 34},
                             .speed = {700, 3600},
                             .direction = {-side * 0.5f, 1, 0},
                             .spread = 24,
                             .flat = true,
                             .gravity = {0, -1100, 0},
                             .drag = 2.6f,
                             .spin = {240, 620},
                             .tumbles = true,
                             .sway = 90,
                             .fade_out = 0.2f});
    }
    return confetti;
}

Object& add_confetti_behind(Object& card) {
    Object& confetti = add_confetti(card);
    confetti.set_sibling_index(0);  // drawn first, under the card's shadow and face
    confetti.set_active(true);
    return confetti;
}

void celebrate(Object& confetti) {
    // Activating an object that is already active changes nothing, so it is hidden first to set
    // off the burst and the fanfare again.
    confetti.set_active(false);
    confetti.set_active(true);
}

// Speed grows with size, so a burst keeps its proportions at any scale: a size of 10 gives
// twinkles 5 to 10 across, at speeds of 30 to 90.
ParticlesDef twinkles(float size) {
    return {.sprites = {sprites::sparkle()},
            .colours = {palette::white, palette::sun.lighter(0.5f)},
            .life = {0.35f, 0.7f},
            .size = {size * 0.5f, size},
            .speed = {size * 3, size * 9},
            .drag = 5,
            .spin = {30, 120},
            .end_size = 0.3f,
            .order = 50};
}

// The result starts out empty for the game to fill in. The references returned point into the
// dialog and last only as long as it does.
ResultPanel add_result_panel(Object& hud, std::string name, std::string title, std::string button_label,
                             Action on_button) {
    const kit::Dialog dialog = kit::add_dialog(hud, std::move(name), {860, 700}, std::move(title));
    kit::add_badge(dialog.card, "Star", {.anchor = anchor::top, .at = {0, 30}, .size = Vec2{170}},
                   kit::Icon::Star, palette::orange);
    Text& result = add_text(dialog.card, "Result", {.at = {0, 20}, .size = {720, 240}}, "",
                            {.size = 130, .colour = palette::violet, .overflow = Overflow::Shrink});
    kit::add_text_button(dialog.card, "PlayAgain", {.anchor = anchor::bottom, .at = {0, 130}},
                         std::move(button_label), std::move(on_button));
    return {dialog.panel, dialog.card, dialog.card.find("Title")->get<Text>(), result};
}

Object& add_loading_cover(Object& hud, Colour colour) {
    constexpr float fade_seconds = 0.25f;
    Object& cover = add_image(hud, "Loading", Layout::fill(), {.colour = colour.with_alpha(0.9f)}).object();
    // Keeps taps from reaching the game under the cover.
    cover.get<UiRect>().blocks_touches = true;
    cover.set_active(false);
    kit::add_waiting_dots(kit::add_card(cover, "Card", {.size = {340, 200}}, palette::white, 100),
                          {.at = {0, -16}});
    // Starts clear, like the first key of the clip, so that the cover doesn't flash up before it
    // fades in.
    auto& fade = cover.add<Fade>(0.0f);
    cover.add<Animator>(Clip(fade_seconds).number(fade, fade.opacity, {{0, 0}, {fade_seconds, 1}}));
    return cover;
}

}  // namespace games
