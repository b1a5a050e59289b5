/*
 * Assembles the game's object tree and wires its parts together. build() adds the game manager and
 * the level loader first, fills their asset lists, then passes them to the stage, sound and screen
 * builders, which create objects and store references in the two components. Control comes back
 * through events: buttons call the manager's handlers, and laid_out reshapes the shelves and the
 * camera framing. The loader's parent object and tube buttons must be set before it starts, since
 * building a level uses them.
 */
#include "games/tubesort/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/sounds.hpp"
#include "games/common/view.hpp"
#include "games/tubesort/glass.hpp"
#include "games/tubesort/panels.hpp"
#include "games/tubesort/progress.hpp"
#include "games/tubesort/readerjsons.hpp"
#include "games/tubesort/small_behaviours.hpp"
#include "games/tubesort/sounds.hpp"
#include "games/tubesort/stage.hpp"
#include "games/tubesort/tube_template.hpp"
#include "games/tubesort/widgets.hpp"

namespace games::tubesort {
namespace {

using Game = ColorSortGameManager;
using kit::Icon;

constexpr int shelf_order = -10;
// Columns -2 to 2 put the middles at -408 to 408; with buttons 144 wide this leaves gaps of 60 in
// a row of 960.
constexpr float tool_spacing = 204;

void add_stage(Object& root, Game& game, Readerjsons& loader) {
    Object& eye = add_camera(root, {.orthographic = true, .backdrop_top = palette::ink}).object();
    eye.add<CameraManager>();
    auto& framing = eye.add<Framing>();

    for (const char* name : {"dusk", "reef", "aurora", "dunes", "jungle"})
        game.bgs.push_back({load_texture(fmt::format("tubesort/{}", name), {.has_mipmaps = false})});
    game.currentBackground = add_backdrop(root, {});
    // The manager and the loader share this canvas, so the order that rearrange() sets applies to
    // the same backdrop the manager holds.
    game.bgmycanvas = loader.bgcanvas = game.currentBackground->object().find_above<Canvas>();
    game.bgmycanvas->sorting_layer = SortingLayer::Background;

    auto& shelves = root.add_child("Shelves").add<Shelves>();
    shelves.order = shelf_order;
    loader.parent = root.add_child("Tubes");
    // The captured names refer to components, not to locals of this function, so the handler still
    // works after add_stage() returns. The loader raises the event when a level is laid out and
    // again after a rearrangement.
    loader.laid_out.subscribe(shelves, [&shelves, &framing](const TubeLayout& layout) {
        shelves.rows = layout.rows;
        framing.frame(layout);
    });
}

void add_sounds(Object& root, Game& game) {
    game.bgmusic = root.add_child("Music");
    // Switched off before the source is added, so plays_on_enable starts the music when the object
    // is activated, not during the build.
    game.bgmusic->set_active(false);
    game.bgmusic->add<AudioSource>({.sound = sounds::calm_music(20), .loops = true, .plays_on_enable = true});
    game.poursound = root.add_child("PourSound").add<AudioSource>({.sound = pour_sound()});
    // This source gets no sound of its own; the clink is handed over separately in
    // bottleclicksound.
    game.bottlesound = root.add_child("ClickSound").add<AudioSource>();
    game.bottleclicksound = clink_sound();
    game.bgsounds = {game.poursound->object(), game.bottlesound->object()};
}

// Each switch yields its glyph's Image, kept by the manager beside the on and off sprites it can
// show there. Both begin with the SoundOn icon, the music switch too.
void add_switches(Object& toolbar, Game& game) {
    const auto add_switch = [&](const char* name, float x, void (Game::*handler)()) -> Image& {
        const Layout place{.anchor = anchor::top_right, .at = {x, top_centre.at.y}};
        return on_click(kit::add_icon_button(toolbar, name, place, Icon::SoundOn, {}), action(game, handler))
            .find("Glyph")
            ->get<Image>();
    };
    game.musicbtn = add_switch("MusicSwitch", -250, &Game::musicbtnftn);
    game.soundbtn = add_switch("SoundSwitch", -100, &Game::soundftn);
    game.bgmusicbtnon = tool_glyph(ToolGlyph::MusicOn);
    game.bgmusicbtnoff = tool_glyph(ToolGlyph::MusicOff);
    game.bgsoundbtnon = kit::icon(Icon::SoundOn);
    game.bgsoundbtnoff = kit::icon(Icon::SoundOff);
}

/// `column` counts from the middle of the row.
Button& add_tool(Object& toolbar, const char* name, float column, const char* caption, const Sprite& glyph,
                 Colour colour, Action handler) {
    const Layout place{.anchor = anchor::bottom, .at = {column * tool_spacing, 152}, .size = Vec2{144}};
    // The plus is a placeholder: the next line puts the tool's own glyph in its place.
    Button& button = kit::add_icon_button(toolbar, name, place, Icon::Plus, {}, colour);
    button.object().find("Glyph")->get<Image>().sprite = glyph;
    add_text(button.object(), "Caption", {.anchor = anchor::bottom, .at = {0, -34}}, caption,
             {.size = 34, .colour = palette::white, .shadow_drop = 0.08f});
    on_click(button, std::move(handler));
    return button;
}

/// Returns the shop's button, which is wired once the shop exists.
Button& add_tools(Object& toolbar, Game& game, Readerjsons& loader) {
    // Fades in towards the bottom, so that the captions read on every background.
    Object& shade =
        add_image(
            toolbar, "Shade",
            {.anchor = anchor::along_bottom, .at = {0, toolbar_height / 2}, .size = {0, toolbar_height}},
            {.colour = rgb(0x1E1A58, 0.8f), .bottom_shade = palette::clear})
            .object();
    // bottom_shade clears the lower edge, so turning the image upside down brings the solid colour
    // to the bottom.
    shade.set_local_scale({1, -1, 1});

    const Vec2 badge_place{-14, -14};
    const Sprite extra_tube = tool_glyph(ToolGlyph::ExtraTube);
    add_tool(toolbar, "Restart", -2, "Restart", kit::icon(Icon::Restart), palette::violet,
             action(game, &Game::Next));

    loader.activetubes = add_tool(toolbar, "AddTube", -1, "Add tube", extra_tube, palette::sky,
                                  action(game, &Game::giveExtraReward));
    game.activetubes = loader.activetubes->object();
    game.bottlerewardicon = add_video_badge(*game.activetubes, badge_place);
    // Shares column -1 with AddTube. offer_extra_tube() activates one and deactivates the other,
    // so they do not overlap once a level is built.
    Button& spent = add_tool(toolbar, "NoMoreTubes", -1, "Add tube", extra_tube, palette::ink, [] {});
    spent.interactable = false;
    game.deactivetubes = loader.deactivetubes = spent.object();

    game.button_skip = add_tool(toolbar, "Skip", 0, "Skip", kit::icon(Icon::Next), palette::mint,
                                action(game, &Game::watchskiplevelvideo));
    game.skiprewardicon = add_video_badge(game.button_skip->object(), badge_place);
    add_video_badge(add_tool(toolbar, "MoreStars", 1, "+100", star_picture(), palette::white,
                             action(game, &Game::watchgameplayvideo))
                        .object(),
                    badge_place);
    // This handler only hides the toolbar; add_screens() adds a second one that shows the shop,
    // because the shop takes the toolbar as an argument and is made after it.
    return add_tool(toolbar, "OpenShop", 2, "Shop", kit::icon(Icon::Bag), palette::coral, hides(toolbar));
}

// Give_extra_tube() activates it; packs from the shop add their tubes without it.
Object& add_bottle_notice(Object& hud) {
    Object& notice = kit::add_card(
        hud, "BottleAdded", {.anchor = anchor::top, .at = {0, -230}, .size = {480, 100}}, palette::sky, 50);
    add_text(notice, "Label", {}, "One bottle added", {.size = 46, .colour = palette::white});
    kit::pop_in_when_shown(notice, 0.5f);
    notice.set_active(false);
    return notice;
}

void add_screens(Object& root, Game& game, Readerjsons& loader) {
    Object& hud = add_hud(root);
    Object& toolbar = add_rect(hud, "Toolbar", Layout::fill());
    // Starts empty; restartftn() writes the level's number here, so it must exist before the
    // loader starts.
    game.Level_text = add_counter(toolbar, "Level", {},
                                  {.anchor = top_centre.anchor, .at = top_centre.at, .size = {390, 108}}, "");
    add_switches(toolbar, game);
    Button& open_shop = add_tools(toolbar, game, loader);
    game.addedonebottle = add_bottle_notice(hud);
    game.panel_toturial = add_tutorial(hud, game);
    open_shop.clicked.subscribe(shows(add_shop(hud, toolbar, game)));
    game.complttxt = add_completion_panel(hud, game);
    game.winparticle = add_confetti(hud);
    game.particlesound = game.winparticle->get<AudioSource>();
    game.nextlvlloading = add_loading_cover(hud, rgb(0x7E78DC));
}

}  // namespace

void build(Object& root) {
    // In this order, so that the game has started before the loader builds its first level.
    auto& game = root.add<Game>();
    auto& loader = root.add<Readerjsons>();
    loader.tube_final = tube_template();
    loader.colors_final = liquid_palette();
    // Positions matter: level_index() picks from Json_Files and chosen_cap() from Caps_bottle,
    // both through .at(), so each list needs an entry for every index that can be stored.
    for (int index = 0; index < level_count; ++index) loader.Json_Files.push_back(level_file(index));
    for (int cap = 0; cap < cap_count; ++cap) game.Caps_bottle.push_back(cap_picture(cap));
    game.caps = game.Caps_bottle;

    add_stage(root, game, loader);
    add_sounds(root, game);
    add_screens(root, game, loader);
}

}  // namespace games::tubesort
