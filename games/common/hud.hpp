#pragma once

#include "games/common/game.hpp"

namespace games {

/// A game's own UI, in front of its scene and behind the hub's buttons.
inline Object& add_hud(Object& root) {
    return add_canvas(root, "Hud");
}

/// Between the hub's buttons, where there is room for 400 by 132.
inline const Layout top_centre{.anchor = anchor::top, .at = {0, -kit::hub_bar_height / 2 - 8}};

/// A white pill with an optional picture, and a text of this name that hops whenever it changes.
Text& add_counter(Object& hud, std::string name, const Sprite& picture = {}, Layout layout = top_centre,
                  std::string text = "0");

/// The picture of a counter made by `add_counter` with one.
Image& counter_picture(const Text& counter);

struct HintDef {
    std::string caption;
    /// Where the hand taps, in fractions of the screen from its bottom left.
    Vec2 at{0.5f, 0.5f};
    /// With this, it drags there instead.
    std::optional<Vec2> to;
    bool shows_hand = true;
    /// Of the caption above the bottom of the screen.
    float caption_height = 330;
    /// Otherwise it stays until the game hides it.
    bool hides_on_touch = true;
    /// When the game hides the hint, the hand still goes at the player's first press, so that it is
    /// not left over their work; the caption stays. False leaves the hand to the game as well.
    bool hand_hides_on_touch = true;
};

/// A hand and a line that show the gesture. The object is named "Hint".
Object& add_hint(Object& hud, const HintDef& def);

/// Whether confetti brings its own fanfare. A game with a win sound of its own keeps it silent, so
/// that a win sounds once.
enum class Fanfare { Plays, Silent };

/// Paper confetti over the whole screen, with a little fanfare unless silent, each time that the
/// returned object is shown. It starts hidden and is named "Confetti".
Object& add_confetti(Object& hud, Fanfare fanfare = Fanfare::Plays);
/// Confetti that bursts from behind a card each time that the card is shown, and so never covers
/// what the card says.
Object& add_confetti_behind(Object& card);
/// Starts such confetti afresh, whether or not it is showing.
void celebrate(Object& confetti);

/// A burst of twinkles for `emit_at`, in a scene where they should be about `size` across.
ParticlesDef twinkles(float size);

struct ResultPanel {
    Object& panel;
    Object& card;
    Text& title;
    /// Large, in the middle, named "Result".
    Text& result;
};

/// A hidden dialog with a title, a result and one button, named "PlayAgain".
ResultPanel add_result_panel(Object& hud, std::string name, std::string title, std::string button_label,
                             Action on_button);

/// A hidden cover for the pause between two rounds, named "Loading".
Object& add_loading_cover(Object& hud, Colour colour = palette::mist);

}  // namespace games
