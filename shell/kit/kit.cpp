/*
 * Builds the interface parts by nesting plain images and texts under one object, from the back
 * layer to the front. A card is the base: the icon button, the text button and the dialog each
 * start from one and add their own layers. Both button builders then pass the finished object to
 * make_button, which adds the tap sound and the caller's handler. Movement comes from an Animator
 * that plays a clip on the object or its children.
 */
#include "shell/kit/kit.hpp"

namespace shell::kit {
namespace {

constexpr int icon_columns = 8, icon_rows = 4;
constexpr Colour shadow_colour = rgb(0x4A3C8C, 0.26f);
constexpr Colour dimmed = rgb(0x4A38A0, 0.5f);
constexpr float shadow_spread = 22, shadow_drop = 10;

// Fills in the size only when both components are zero. A layout of {300, 0} therefore keeps its
// zero height.
Layout sized(Layout layout, Vec2 usual_size) {
    if (layout.size == Vec2{}) layout.size = usual_size;
    return layout;
}

// Anchors to the middle of the parent, so the part scales with it. A fraction of 0.19 leaves 62
// percent of the width and height.
Layout inset(float fraction) {
    return {.anchor = {Vec2{fraction}, Vec2{1 - fraction}}};
}

}  // namespace

Sprite icon(Icon which) {
    // The enum value is the cell number, so a new icon has to take the same place in the enum and
    // in the sheet. The 8 by 4 grid is full with the 32 icons of Icon; one more needs another row
    // here.
    return load_sprite("shell/icons").cell(static_cast<int>(which), icon_columns, icon_rows);
}

Object& add_card(Object& parent, std::string name, const Layout& layout, Colour colour, float radius) {
    Object& card = add_rect(parent, std::move(name), layout);
    // The shadow is larger than the card by 22 on each side and sits 10 lower. Its alpha follows
    // the card's, so a card at half alpha gets a shadow of 0.13 instead of 0.26. The border grows
    // with the spread to keep the corners parallel: radius 48 gives 70, and radii above 70 all
    // give 92.
    add_image(card, "Shadow",
              {.anchor = anchor::fill, .at = {0, -shadow_drop}, .size = Vec2{2 * shadow_spread}},
              {.sprite = sprites::rounded_shadow(),
               .colour = shadow_colour.with_alpha(shadow_colour.a * colour.a),
               .border = std::min(radius, 70.0f) + shadow_spread});
    add_image(
        card, "Face", Layout::fill(),
        {.sprite = sprites::rounded(), .colour = colour, .bottom_shade = rgb(0xF2F0FB), .border = radius});
    return card;
}

Button& make_button(Object& target, Action handler) {
    auto& button = target.add<Button>([tap = tap_sound()] { audio().play(tap); });
    // An empty handler is allowed: the button still ticks, and the caller can subscribe to the
    // returned button later.
    if (handler) button.clicked.subscribe(std::move(handler));
    return button;
}

Button& add_icon_button(Object& parent, std::string name, const Layout& layout, Icon glyph, Action handler,
                        Colour colour) {
    // The size must be settled before the card is made, because half the height is the corner
    // radius. The usual 132 gives 66, a full circle.
    const Layout place = sized(layout, Vec2{touch_size});
    Object& button = add_card(parent, std::move(name), place, palette::white, place.size.y / 2);
    add_image(button, "Glyph", inset(0.19f), {.sprite = icon(glyph), .colour = colour, .fit = Fit::Inside});
    return make_button(button, std::move(handler));
}

Button& add_text_button(Object& parent, std::string name, const Layout& layout, std::string label,
                        Action handler, Colour colour) {
    const Layout place = sized(layout, {520, 140});
    const float radius = place.size.y / 2;
    // Judges by the weakest channel, so white counts as pale, but a strong yellow with little blue
    // does not. A pale button gets a dark label without a shadow, since white text would vanish on
    // it.
    const bool is_pale = std::min({colour.r, colour.g, colour.b}) > 0.8f;
    Object& button = add_card(parent, std::move(name), place, colour.deeper(0.25f), radius);
    // Eight units shorter and raised by four, this layer is flush with the top edge and leaves a
    // strip of the darker card showing below, like the side of a raised key.
    add_image(button, "Top", {.anchor = anchor::fill, .at = {0, 4}, .size = {0, -8}},
              {.sprite = sprites::rounded(),
               .colour = colour.lighter(0.08f),
               .bottom_shade = colour.lighter(0.8f),
               .border = radius});
    // Half the radius stays free at either end, so a 520 by 140 button leaves 450 for the label.
    // Its text size is 56 there; from a height of 150 upwards it stays at 60, and longer labels
    // shrink.
    add_text(button, "Label", {.anchor = anchor::fill, .at = {0, 4}, .size = {-radius, 0}}, std::move(label),
             {.size = std::min(place.size.y * 0.4f, 60.0f),
              .colour = is_pale ? palette::ink : palette::white,
              .overflow = Overflow::Shrink,
              .shadow_drop = is_pale ? 0 : 0.05f,
              .shadow_colour = colour.deeper(0.6f).with_alpha(0.7f)});
    return make_button(button, std::move(handler));
}

Object& add_badge(Object& parent, std::string name, const Layout& layout, Icon glyph, Colour colour) {
    Object& badge = add_image(parent, std::move(name), layout, {.sprite = sprites::disc()}).object();
    // The inset leaves a rim of the outer disc visible, 7 percent of the badge's size on each
    // side.
    add_image(badge, "Disc", inset(0.07f),
              {.sprite = sprites::disc(), .colour = colour, .bottom_shade = colour.lighter(0.6f)});
    add_image(badge, "Glyph", inset(0.2f), {.sprite = icon(glyph)});
    return badge;
}

Dialog add_dialog(Object& canvas, std::string name, Vec2 size, std::string title) {
    Object& panel = add_image(canvas, std::move(name), Layout::fill(), {.colour = dimmed}).object();
    // Touches must stop at the panel, or they would reach the buttons behind the dialog.
    panel.get<UiRect>().blocks_touches = true;
    panel.set_active(false);
    Object& card = add_card(panel, "Card", {.size = size}, palette::white, 72);
    // Only the card springs; the dimmed panel around it appears at once.
    pop_in_when_shown(card);
    add_text(card, "Title", {.anchor = anchor::along_top, .at = {0, -110}, .size = {-260, 100}},
             std::move(title), {.size = 68, .overflow = Overflow::Shrink});
    return {panel, card};
}

void pop_in_when_shown(Object& target, float from_scale) {
    constexpr float duration = 0.28f;
    // The present scale is the one the animation ends on, so set the object's scale before this
    // call. A scale of 1 starts at 0.8, overshoots slightly and settles at 1 after 0.28 seconds.
    const Vec3 scale = target.local_scale();
    auto& animator = target.add<Animator>(
        Clip(duration).scale(target, {{0, scale * from_scale}, {duration, scale, Ease::OutBack}}));
    // Keeps the animation running at normal speed while a game has slowed or stopped game time.
    animator.real_time = true;
}

Object& add_waiting_dots(Object& parent, const Layout& layout) {
    constexpr float period = 1.1f, stagger = 0.14f, hop = 0.26f;
    Object& dots = add_rect(parent, "Dots", layout);
    Clip hopping = Clip::looping(period);
    for (float i = 0; const Colour colour : {palette::coral, palette::sun, palette::sky}) {
        const Vec3 rest{(i - 1) * 76, 0, 0};
        Object& dot = add_image(dots, "Dot", {.at = Vec2(rest), .size = Vec2{48}},
                                {.sprite = sprites::disc(), .colour = colour})
                          .object();
        // The increment comes after rest has used i, so the dots stand at -76, 0 and 76 and start
        // at 0, 0.14 and 0.28 seconds. The last one lands at 0.8, which leaves 0.3 seconds of
        // stillness before the loop repeats. Longer hops or more dots must still fit into the
        // period.
        const float start = stagger * i++;
        hopping.position(dot, {{start, rest},
                               {start + hop, rest + axis::up * 44.0f, Ease::OutQuad},
                               {start + 2 * hop, rest, Ease::InQuad}});
    }
    // One clip moves all three dots, so they cannot drift apart.
    dots.add<Animator>(std::move(hopping)).real_time = true;
    return dots;
}

}  // namespace shell::kit
