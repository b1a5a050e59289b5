/*
 * Puts the whole shell scene together: camera, light, ad hub, menu hub with its canvas and panels,
 * and a start panel above them. build_main_scene creates the two hubs first and then hands the
 * menu hub to the builders, which fill its fields with the objects they make. The start panel
 * lives on its own canvas at the root, and is_menu_ready looks for it by name to tell whether the
 * start is over. The order of creation matters, both for the start of behaviours and for links to
 * objects made earlier.
 */
#include "shell/game_starter.hpp"
#include "shell/page_swiper.hpp"
#include "shell/scene/parts.hpp"
#include "shell/small_behaviours.hpp"

namespace shell {
namespace {

using Hub = TavelSVManager;
using kit::Icon;

// The hub's canvases lie above any that a game makes.
constexpr int menu_order = 900, loading_order = 950, start_order = 990;
// Shared by the builder and is_menu_ready. If the two used different names, the menu would count
// as ready while the start panel is still up.
constexpr const char* start_panel_name = "GameStarter";
// Positions counted from zero, not game numbers: 4 locks game 5, whose symbol is Lock5.
const std::vector<int> locked_by_default{4, 12, 14, 18, 30, 32, 37, 44};
/// In case the SDK never says that an interstitial is over.
constexpr float longest_loading_screen = 5;

// The sign of x picks the side: 100 lies 100 from the left edge, -100 lies 100 from the right
// edge. The height is the middle of the hub bar, lowered by 8.
Layout hub_button(float x) {
    return {.anchor = x > 0 ? anchor::top_left : anchor::top_right, .at = {x, -kit::hub_bar_height / 2 - 8}};
}

// Needs a button with a child named "Glyph" that has an image, as the kit's icon buttons do. The
// result of the search is used without a check.
Image& glyph_of(Button& button) {
    return button.object().find("Glyph")->get<Image>();
}

// The bar shown over a running game. It starts hidden, as the shell opens with the menu.
void add_game_buttons(Object& canvas, Hub& hub) {
    Object& panel = add_rect(canvas, "GameButtonsPanel", Layout::fill());
    hub.GameButtonsPanel = panel;
    panel.set_active(false);
    kit::add_icon_button(panel, "BackButton", hub_button(100), Icon::Back, action(hub, &Hub::BackFunction));
    hub.RandomButton = kit::add_icon_button(panel, "RandomButton", hub_button(250), Icon::Dice,
                                            action(hub, &Hub::RandomGameFn))
                           .object();

    Button& sound = kit::add_icon_button(panel, "ButtonSound", hub_button(-100), Icon::SoundOn,
                                         action(hub, &Hub::SoundFunction));
    hub.ButtonSound = sound.object();
    hub.ImageSound = glyph_of(sound);
    // The hub gets the pictures for both states besides the image itself, so it can swap them when
    // the setting changes. The button is built with the "on" picture whatever the setting is.
    hub.Activesndsprite = kit::icon(Icon::SoundOn);
    hub.disablesndsprite = kit::icon(Icon::SoundOff);

    Button& vibration = kit::add_icon_button(panel, "VibrationButton", hub_button(-250), Icon::VibrationOn,
                                             action(hub, &Hub::changevibrationstatus));
    hub.vibration_button = vibration.object();
    hub.vibration = glyph_of(vibration);
    hub.vibon = kit::icon(Icon::VibrationOn);
    hub.viboff = kit::icon(Icon::VibrationOff);
}

// Children made later lie above earlier ones, so the wash comes first.
void add_menu(Object& canvas, Hub& hub, const std::vector<MenuGame>& games) {
    Object& menu = add_rect(canvas, "MainMenuPanel", Layout::fill());
    hub.MainMenuPanel = menu;
    add_wash(menu);
    add_icon_pages(menu, hub, games);
    add_image(menu, "Logo", {.anchor = anchor::top_left, .at = {125, -112}, .size = Vec2{160}},
              {.sprite = load_sprite("shell/logo")});
    add_text(menu, "AppName", {.anchor = anchor::top_left, .at = {215, -116}}, "Serevo",
             {.size = 96, .alignment = align::left});
    kit::add_icon_button(menu, "SurpriseButton", {.anchor = anchor::top_right, .at = {-270, -116}},
                         Icon::Dice, action(hub, &Hub::RandomGameFnout), palette::coral);
    add_tray(menu, hub);
    // Made after the tray so that it stays above the tray's shade. The same button can then open
    // the tray and close it again.
    kit::add_icon_button(menu, "TrayButton", {.anchor = anchor::top_right, .at = {-116, -116}}, Icon::Menu,
                         action(hub, &Hub::TrayButton));
}

// Covers the screen around an interstitial. The canvas is off at first, and each time it is shown
// HideitAfter starts its countdown, so it goes away after five seconds even if nobody hides it.
Object& add_loading_screen(Object& ad_hub) {
    Object& canvas = add_canvas(ad_hub, "LoadingScreen", {.order = loading_order});
    canvas.set_active(false);
    canvas.add<HideitAfter>(longest_loading_screen);
    const kit::Dialog dialog = kit::add_dialog(canvas, "Cover", {760, 360}, "A short break");
    // Dialog panels start hidden. This one is switched on for good, so that showing the canvas is
    // enough to show the cover.
    dialog.panel.set_active(true);
    kit::add_waiting_dots(dialog.card, {.at = {0, -80}});
    return canvas;
}

void add_start_panel() {
    // Parented to the root instead of the hub and ordered above the menu and the loading screen.
    // It blocks touches, so taps do not reach the menu behind it.
    Object& canvas = add_canvas(world().root(), start_panel_name, {.order = start_order});
    canvas.get<UiRect>().blocks_touches = true;
    auto& starter = canvas.add<GameStarter>();
    add_wash(canvas);

    // The low pivot keeps the foot of the logo nearly still while the animation below stretches
    // it. Halfway through the three seconds it is 480 * 0.98 = 470 wide and 480 * 1.06 = 509 high.
    Object& logo = add_image(canvas, "Logo", {.at = {0, 20}, .size = Vec2{480}, .pivot = {0.5f, 0.1f}},
                             {.sprite = load_sprite("shell/logo")})
                       .object();
    logo.add<Animator>(Clip::looping(3).scale(logo, {{0, Vec3{1}}, {1.5f, {0.98f, 1.06f, 1}}, {3, Vec3{1}}}));
    add_text(canvas, "AppName", {.at = {0, -130}}, "Serevo", {.size = 170});
    add_text(canvas, "Motto", {.at = {0, -265}}, "small toys for a quiet mind",
             {.size = 48, .colour = palette::ink.with_alpha(0.65f), .bold = false});

    // Hidden until the starter shows it through its panelLoading field.
    Object& loading = kit::add_card(canvas, "panelLoading", {.at = {0, -420}, .size = {520, 36}});
    starter.panelLoading = loading;
    loading.set_active(false);
    Image& bar = add_image(loading, "Progress", Layout::fill(6),
                           {.sprite = sprites::rounded(), .colour = palette::violet, .border = 12});
    // The bar follows the clock and not real progress: it fills from 5 percent to full in exactly
    // loading_seconds. Taking both from the same constant keeps the bar in step with the starter.
    loading.add<Animator>(Clip(GameStarter::loading_seconds)
                              .number(bar, bar.fill, {{0, 0.05f}, {GameStarter::loading_seconds, 1}}));

    Text& policy = add_text(canvas, "PolicyButton",
                            {.anchor = anchor::bottom, .at = {0, 110}, .size = {480, kit::touch_size}},
                            "Privacy policy", {.size = 40, .colour = palette::violet.deeper(0.3f)});
    kit::make_button(policy.object(), action(starter, &GameStarter::Readpolicy));
}

// Copies the catalogue into the hub. The two tables count differently: game 4 goes to MyGames at 3
// but to GameName at 4.
void give_games(Hub& hub, const ShellDef& def) {
    for (const MenuGame& entry : def.games) {
        hub.MyGames.at(entry.number - 1) = entry.game;
        hub.GameName.at(entry.number) = entry.caption;
    }
    hub.destroydices = def.remove_dice;
    // The first list is the working one, which a remote configuration can replace; the second
    // keeps the defaults. They start equal, and a configuration that cannot be read has to leave
    // them so.
    hub.firsttoeightunlock = hub.defaultlockedvalues = locked_by_default;
    // The default order is the plain one, 0 up to game_count - 1.
    for (int position = 0; position < game_count; ++position) hub.defaultvalues.push_back(position);
}

}  // namespace

void add_wash(Object& parent) {
    add_image(parent, "Wash", Layout::fill(), {.sprite = load_sprite("shell/wash"), .fit = Fit::Cover});
}

void build_main_scene(const ShellDef& def) {
    create_object("Main Camera")
        .add<Camera>({.orthographic = true, .backdrop_top = palette::mist, .backdrop_bottom = palette::mist});
    Object& light = create_object("MainDLight");
    light.add<Light>();

    // Behaviours start in the order they are made. The SDK must be up, and the icons ready to be
    // reordered, before the menu hub asks for its configuration.
    auto& ads = create_object("AdHub").add<GoogleAdMobController>(def.reward_places);
    ads.loadingscreen = add_loading_screen(ads.object());
    Object& hub_object = create_object("MenuHub");
    auto& reorder = hub_object.add<ReorderChildrenLocal>();
    auto& hub = hub_object.add<Hub>();
    hub.MainDLight = light;
    give_games(hub, def);

    Object& canvas = add_canvas(hub_object, "Canvas", {.order = menu_order});
    add_menu(canvas, hub, def.games);
    // "Pages" exists only after add_menu has run, so the link is made here and not where reorder
    // is added.
    reorder.content = canvas.find("Pages");
    add_game_buttons(canvas, hub);
    add_quotes_panel(canvas, hub);
    add_onboarding_panels(canvas, hub);
    add_rating_panel(canvas, hub);
    add_quit_panel(canvas, hub, ads);
    add_start_panel();
}

// Both checks are needed: before the scene is built there is no start panel either, and the hub's
// instance tells that case from a finished start.
bool is_menu_ready() {
    return Hub::instance && !find_object(start_panel_name);
}

}  // namespace shell
