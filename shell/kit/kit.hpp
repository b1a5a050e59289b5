#pragma once

#include "shell/shell.hpp"

/// The one look of every button, card and panel, in the menu and in the games.
namespace shell::kit {

/// The hub's buttons keep this much of the top of the screen.
inline constexpr float hub_bar_height = 180;
/// No touch target is smaller.
inline constexpr float touch_size = 132;

/// In the order of `art/icons.svg`.
enum class Icon {
    Back,
    Close,
    Tick,
    Menu,
    Play,
    Restart,
    Next,
    Home,
    SoundOn,
    SoundOff,
    VibrationOn,
    VibrationOff,
    Dice,
    Shuffle,
    Flip,
    Undo,
    Lock,
    Video,
    Star,
    Heart,
    Share,
    Quote,
    Shield,
    Power,
    Person,
    Grid,
    Bulb,
    Plus,
    Bin,
    Pencil,
    Palette,
    Bag,
};

/// White, to be tinted.
Sprite icon(Icon which);

/// A rounded card on a soft shadow. Its `Image` named "Face" is the card itself.
Object& add_card(Object& parent, std::string name, const Layout& layout, Colour colour = palette::white,
                 float radius = 48);

/// Makes an object with a rectangle into a button that ticks when clicked.
Button& make_button(Object& target, Action handler);

/// A round white button. Its `Image` named "Glyph" is the icon.
Button& add_icon_button(Object& parent, std::string name, const Layout& layout, Icon glyph, Action handler,
                        Colour colour = palette::violet);

/// A coloured pill with a `Text` named "Label". With no size it is 520 by 140.
Button& add_text_button(Object& parent, std::string name, const Layout& layout, std::string label,
                        Action handler, Colour colour = palette::mint);

/// A small round mark, such as a lock.
Object& add_badge(Object& parent, std::string name, const Layout& layout, Icon glyph, Colour colour);

struct Dialog {
    /// Covers the screen and takes every touch. Show and hide this.
    Object& panel;
    Object& card;
};

/// A titled card over a dimmed screen, which springs in each time that it is shown. It starts hidden.
Dialog add_dialog(Object& canvas, std::string name, Vec2 size, std::string title);

/// Makes an object spring in each time that it is shown.
void pop_in_when_shown(Object& target, float from_scale = 0.8f);

/// Three dots that hop while something loads.
Object& add_waiting_dots(Object& parent, const Layout& layout);

/// The kit's own sounds, shared while in use.
Sound tap_sound();
Sound swipe_sound();

}  // namespace shell::kit
