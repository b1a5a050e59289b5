/*
 * Builds the tray of shortcuts that drops from the menu's top right corner. A full-screen shade
 * closes it on a tap outside, and a card on top holds a grid of items, each a button with a badge
 * and a caption. Most items call a hub method directly; "About you" swaps panels by itself through
 * the hub's fields.
 */
#include "shell/scene/parts.hpp"

namespace shell {
namespace {

using Hub = TavelSVManager;
using kit::Icon;

// Describes one entry of the grid. The strings are bare pointers, so they must outlive the call
// that builds the item; the entries here use literals.
struct TrayItem {
    const char* name;
    const char* caption;
    Icon glyph;
    Colour colour;
    Action handler;
};

// The layout stays empty because the grid sets each item's size and place. The badge and the
// caption are placed from the item's middle.
Object& add_item(Object& grid, const TrayItem& item) {
    Object& button = add_rect(grid, item.name, {});
    kit::make_button(button, item.handler);
    kit::add_badge(button, "Badge", {.at = {0, 28}, .size = Vec2{150}}, item.glyph, item.colour);
    add_text(button, "Caption", {.at = {0, -76}}, item.caption, {.size = 36});
    return button;
}

}  // namespace

void add_tray(Object& menu, Hub& hub) {
    Object& tray = add_rect(menu, "IconsTray", Layout::fill());
    hub.IconsTray = tray;
    tray.set_active(false);
    Image& outside = add_image(tray, "Outside", Layout::fill(), {.colour = rgb(0x4A38A0, 0.3f)});
    // A pressed scale of 1 keeps the shade from shrinking under the finger, which would bare the
    // screen's edges.
    outside.object().add<Button>(action(hub, &Hub::TrayButton)).pressed_scale = 1;

    Object& card = kit::add_card(
        tray, "Card", {.anchor = anchor::top_right, .at = {-50, -210}, .size = {810, 760}, .pivot = {1, 1}},
        palette::white, 64);
    // Without this, a tap between two items would fall through to the shade and close the tray.
    card.get<UiRect>().blocks_touches = true;
    kit::pop_in_when_shown(card);
    Object& grid = add_rect(card, "Items", {});
    // Nine items make three rows of three: 750 by 690 units, inside a card of 810 by 760.
    grid.add<Grid>({.cell = {250, 230}, .columns = 3});

    // The onboarding panels are built after the tray, so StartPanel is looked up at the tap and
    // not here.
    const Action open_welcome = [hub = Ref(hub)] {
        hub->IconsTray->set_active(false);
        hub->StartPanel->set_active(true);
    };
    Object& sound =
        add_item(grid, {"TraySound", "Sound", Icon::SoundOn, palette::sky, action(hub, &Hub::SoundFunction)});
    // The hub keeps this picture too, as the sound can be switched here as well as from the bar
    // over a game.
    hub.tray_sound_image = sound.find("Glyph")->get<Image>();
    add_item(grid,
             {"TrayRandom", "Surprise me", Icon::Dice, palette::coral, action(hub, &Hub::RandomGameFnout)});
    add_item(grid, {"TrayQuotes", "Quotes", Icon::Quote, palette::violet, action(hub, &Hub::OpenQuotes)});
    add_item(grid, {"TrayShare", "Share", Icon::Share, palette::mint, action(hub, &Hub::ShareGameFn)});
    add_item(grid, {"TrayRate", "Rate us", Icon::Star, palette::orange, action(hub, &Hub::RateMyGame)});
    add_item(grid, {"TrayMore", "More games", Icon::Grid, palette::sky, action(hub, &Hub::OurMoreGames)});
    add_item(grid, {"TrayAboutYou", "About you", Icon::Person, palette::violet, open_welcome});
    add_item(grid, {"TrayPrivacy", "Privacy", Icon::Shield, palette::mint, action(hub, &Hub::ReadPrivacy)});
    add_item(grid, {"TrayExit", "Exit", Icon::Power, palette::coral, action(hub, &Hub::GameExit)});
}

}  // namespace shell
