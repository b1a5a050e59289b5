/*
 * Cuts the game's small pictures out of shared sheets and wires up the buttons and effects that
 * its screens have in common. Sounds go through the game manager's `bottlesound`.
 */
#include "games/tubesort/widgets.hpp"

#include "games/tubesort/progress.hpp"
#include "games/tubesort/sounds.hpp"

namespace games::tubesort {

// Caps fill the first `cap_count` cells and the star takes the one after them, hence the `+ 1`.
// Both functions must divide the sheet alike.
Sprite cap_picture(int cap) {
    // The pivot is where the plug meets the tube's rim.
    return load_sprite("tubesort/caps").cell(cap, cap_count + 1).with_pivot({0.5f, 0.27f});
}

Sprite star_picture() {
    return load_sprite("tubesort/caps").cell(cap_count, cap_count + 1);
}

Sprite tool_glyph(ToolGlyph which) {
    // The enum value is the cell number, so `ExtraTube` is cell 2 of 3. A new glyph needs a new
    // count here.
    return load_sprite("tubesort/glyphs").cell(static_cast<int>(which), 3);
}

Object& on_click(Button& button, Action handler) {
    // Drops whatever was subscribed before, so a second call replaces the handler instead of
    // adding to it.
    button.clicked.clear();
    button.clicked.subscribe(
        [tap = kit::tap_sound()] { ColorSortGameManager::instance->bottlesound->play_once(tap); });
    // Subscribed after the tick, and outside its lambda, so the handler knows nothing of the
    // sound.
    button.clicked.subscribe(std::move(handler));
    return button.object();
}

Object& add_video_badge(Object& button, Vec2 at) {
    return kit::add_badge(button, "Video", {.anchor = anchor::top_right, .at = at, .size = Vec2{66}},
                          kit::Icon::Video, palette::coral);
}

Action add_star_shower(Object& parent, Vec2 at, ColorSortGameManager& game) {
    auto& stars = add_rect(parent, "StarShower", {.at = at})
                      .add<Particles>({.sprites = {star_picture()},
                                       .burst = 26,
                                       .plays_on_enable = false,
                                       .life = {0.7f, 1.2f},
                                       .size = {50, 110},
                                       .speed = {700, 1900},
                                       .flat = true,
                                       .gravity = {0, -1200, 0},
                                       .drag = 2.5f,
                                       .spin = {60, 300}});
    // Captures the speaker itself rather than `game`, so the action keeps no reference to the
    // parameter.
    return [stars = Ref(stars), speaker = game.bottlesound, chime = stars_sound()] {
        stars->play();
        speaker->play_once(chime);
    };
}

}  // namespace games::tubesort
