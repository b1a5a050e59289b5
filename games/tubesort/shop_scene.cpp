/*
 * Builds the shop: a panel with tabs for bottles, caps and themes, each a scrolling grid of priced
 * entries. add_shop() first puts the price tables into the TabularView component; the list
 * builders then read them and append panels and ShopEntry records to it. A tap on a card or tab
 * calls a TabularView method with its index. The lists are added in the same order as the tabs, so
 * positions in Panels and OfferButtons agree.
 */
#include "games/common/hud.hpp"
#include "games/tubesort/glass.hpp"
#include "games/tubesort/panels.hpp"
#include "games/tubesort/progress.hpp"
#include "games/tubesort/tabular_view.hpp"
#include "games/tubesort/widgets.hpp"

namespace games::tubesort {
namespace {

using Shop = TabularView;

// Must match the number of costs in bgsprices and bgsvideos, which are read by group through
// .at().
constexpr int theme_groups = 8;
// The tabs are centred 305 below the top and 180 high, so they end at 395, just inside the header.
constexpr float header_height = 400;
// With the grid's spacing of 30, two large entries and three small ones are equally wide: 960 + 30
// and 930 + 60 both make 990.
const Vec2 large_entry{480, 460}, small_entry{310, 388};
// The picture is 114 shorter than the card and sits 39 above its middle: 57 - 39 leaves 18 free at
// the top, and 57 + 39 leaves 96 below for the label.
const Layout picture_place{.anchor = anchor::fill, .at = {0, 39}, .size = {-36, -114}};
const Layout label_place{.anchor = anchor::bottom, .at = {0, 52}};

/// Returns the grid that takes the entries.
Object& add_list(Shop& shop, const char* name, Vec2 entry_size, int columns) {
    // Shrinking by the header's height and moving down by half of it takes the whole 400 off the
    // top; the bottom edge stays put.
    Object& panel =
        add_rect(*shop.storePanel, name,
                 {.anchor = anchor::fill, .at = {0, -header_height / 2}, .size = {0, -header_height}});
    shop.Panels.emplace_back(panel);
    panel.add<ClipChildren>();
    Object& grid = add_rect(panel, "Entries", {.anchor = anchor::top, .pivot = {0.5f, 1}});
    grid.add<Grid>({.cell = entry_size, .spacing = {30, 34}, .padding = {0, 30}, .columns = columns});
    panel.add<ScrollView>(grid.get<UiRect>(), ScrollView::Direction::Vertical);
    return grid;
}

/// Returns the frame for the item's picture.
Object& add_entry(Object& grid, std::vector<ShopEntry>& entries, const char* kind, bool costs_videos,
                  int cost, Action handler) {
    Object& card = kit::add_card(grid, fmt::format("{}{}", kind, entries.size()),
                                 {.size = grid.get<Grid>().cell}, palette::white, 50);
    on_click(card.add<Button>(), std::move(handler));
    Object& frame = add_rect(card, "Picture", picture_place);

    // Lock, sign and price all hang under Locked, so switching that one object hides them
    // together. Owned uses the same place as the cost, and Tick the same corner as the lock.
    Object& locked = add_rect(card, "Locked", Layout::fill());
    const Layout corner{.anchor = anchor::top_right, .at = {-36, -36}, .size = Vec2{84}};
    kit::add_badge(locked, "Lock", corner, kit::Icon::Lock, palette::violet);
    Object& label = add_rect(locked, "Cost", label_place);
    const Layout sign{.at = {costs_videos ? -32 : -66, 2}, .size = Vec2{72}};
    if (costs_videos) {
        kit::add_badge(label, "Video", sign, kit::Icon::Video, palette::coral);
    } else {
        add_image(label, "Star", sign, {.sprite = star_picture()});
    }
    Text& price = add_text(label, "Price", {.at = sign.at + Vec2{46, -2}}, std::to_string(cost),
                           {.size = 52, .alignment = align::left});

    Text& owned =
        add_text(card, "Owned", label_place, "Owned", {.size = 46, .colour = palette::mint.deeper(0.5f)});
    entries.push_back({owned.object(), locked,
                       kit::add_badge(card, "Tick", corner, kit::Icon::Tick, palette::mint), price});
    return frame;
}

void add_tile(Object& frame, Colour colour) {
    add_image(frame, "Tile", Layout::fill(),
              {.sprite = sprites::rounded(), .colour = colour, .bottom_shade = rgb(0xBCC0EC), .border = 36});
}

void add_bottles(Shop& shop) {
    Object& grid = add_list(shop, "Bottles", large_entry, 2);
    // The position in tubesprices is the number of extra tubes: entry 0 is the choice of none, and
    // entries 1 to 6 match the loader's bottle packs.
    for (int count = 0; const int price : shop.tubesprices) {
        Object& frame = add_entry(grid, shop.tubesobjects, "Bottle", false, price,
                                  action(shop, &Shop::tubeSelect, count));
        add_tile(frame, rgb(0x5FA2EE));
        if (count == 0) add_glass_picture(frame, {0, 30}, 230, {4, 3, 2, 1});
        // Up to four glasses stand 88 apart, five 84 and six 70, so two lie at -44 and 44. max()
        // keeps the division defined for entry 0.
        const float spacing = std::min(88.0f, 420 / static_cast<float>(std::max(count, 1)));
        for (int i = 0; i < count; ++i)
            add_glass_picture(frame,
                              {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing, 30},
                              spacing * 2.6f, {});
        add_text(frame, "Count", {.at = {0, -130}},
                 count == 0 ? "No extra" : fmt::format("+{} next level", count),
                 {.size = 44, .colour = palette::white, .shadow_drop = 0.06f});
        ++count;
    }
}

void add_caps(Shop& shop) {
    Object& grid = add_list(shop, "Caps", large_entry, 2);
    for (int cap = 0; cap < cap_count; ++cap) {
        // The way of paying picks the cost table, the sign on the card and the handler, which must
        // agree. Both tables hold one cost per group, hence the division.
        const bool by_video = Shop::costs_videos(cap, Shop::caps_per_group);
        const int cost = (by_video ? shop.capsvideos : shop.capsprices)
                             .at(static_cast<std::size_t>(cap / Shop::caps_per_group));
        Object& frame = add_entry(grid, shop.capsobjects, "Cap", by_video, cost,
                                  action(shop, by_video ? &Shop::capSelectreward : &Shop::capSelect, cap));
        add_tile(frame, rgb(0xCDBBFF));
        add_image(frame, "Cap", {.size = Vec2{320}}, {.sprite = cap_picture(cap)});
    }
}

void add_themes(Shop& shop) {
    Object& grid = add_list(shop, "Themes", small_entry, 3);
    const Sprite sheet = load_sprite("tubesort/themes");
    // The theme's number is its picture cell, its handler argument and, divided by
    // themes_per_group, its cost index. The sheet is cut into 6 by 4 cells, so numbers must stay
    // below 24.
    for (int theme = 0; theme < theme_groups * Shop::themes_per_group; ++theme) {
        const bool by_video = Shop::costs_videos(theme, Shop::themes_per_group);
        const int cost = (by_video ? shop.bgsvideos : shop.bgsprices)
                             .at(static_cast<std::size_t>(theme / Shop::themes_per_group));
        Object& frame = add_entry(grid, shop.bgsobjects, "Theme", by_video, cost,
                                  action(shop, by_video ? &Shop::bgSelectreward : &Shop::bgSelect, theme));
        add_image(frame, "Scene", Layout::fill(), {.sprite = sheet.cell(theme, 6, 4)});
    }
    auto& fade = grid.add<Fade>();
    // Panels.back() is the Themes panel only until another list is added, so the animation is
    // attached here. The grid fades in over 0.25 s while it grows from 0.9 to full size over 0.4
    // s.
    shop.Panels.back()->add<Animator>(Clip(0.4f)
                                          .number(fade, fade.opacity, {{0, 0}, {0.25f, 1}})
                                          .scale(grid, {{0, Vec3{0.9f}}, {0.4f, Vec3{1}, Ease::OutBack}}));
}

void add_tabs(Shop& shop) {
    const Sprite sheet = load_sprite("tubesort/tabs");
    for (int tab = 0; const char* name : {"Bottles", "Caps", "Themes"}) {
        shop.NormalSprite.push_back(sheet.cell(tab, 3, 2));
        // The selected faces follow the three normal ones in the sheet: tab 1 uses cells 1 and 4.
        shop.SelectedSprite.push_back(sheet.cell(tab + 3, 3, 2));
        Image& face =
            add_image(*shop.storePanel, fmt::format("{}Tab", name),
                      {.anchor = anchor::top, .at = {(tab - 1) * 340, -305}, .size = {340, 180}}, {});
        shop.OfferButtons.emplace_back(face);
        // tab++ passes the old value, 0 to 2, and comes last because the lines above still need
        // it.
        on_click(face.object().add<Button>(), action(shop, &Shop::ChangeTab, tab++));
    }
}

void add_not_enough(Shop& shop) {
    const kit::Dialog dialog = kit::add_dialog(*shop.storePanel, "NotEnough", {860, 760}, "Not enough stars");
    add_image(dialog.card, "Star", {.at = {0, 90}, .size = Vec2{230}}, {.sprite = star_picture()});
    add_text(dialog.card, "Advice", {.at = {0, -85}}, "Solve levels to earn more.", {.size = 46});
    on_click(kit::add_text_button(dialog.card, "Ok", {.anchor = anchor::bottom, .at = {0, 130}}, "OK", {}),
             action(shop, &Shop::notenoughback));
    shop.notenoughpanel = dialog.panel;
}

}  // namespace

Object& add_shop(Object& hud, Object& toolbar, ColorSortGameManager& game) {
    Object& panel =
        add_image(hud, "Shop", Layout::fill(), {.colour = rgb(0xF3E9FF), .bottom_shade = rgb(0xFFF0E4)})
            .object();
    panel.get<UiRect>().blocks_touches = true;
    panel.set_active(false);
    auto& shop = panel.add<Shop>();
    shop.storePanel = panel;
    shop.mainmenupanel = toolbar;
    // The lists below read these tables as they are built, so they are filled first. The length of
    // tubesprices sets the number of bottle entries.
    shop.tubesprices = {0, 200, 380, 540, 680, 800, 900};
    shop.capsprices = {0, 600, 1200};
    shop.capsvideos = {1, 2, 3};
    shop.bgsprices = {200, 300, 400, 500, 650, 800, 1000, 1200};
    shop.bgsvideos = {1, 2, 2, 3, 3, 4, 4, 5};

    add_image(panel, "Awning", {.anchor = anchor::along_top, .size = {0, 240}, .pivot = {0.5f, 1}},
              {.sprite = load_sprite("tubesort/awning")});
    shop.title = add_counter(panel, "ShopTitle", {},
                             {.anchor = top_centre.anchor, .at = top_centre.at, .size = {440, 120}});
    on_click(
        kit::add_icon_button(panel, "CloseShop", {.anchor = anchor::top_right, .at = {-100, top_centre.at.y}},
                             kit::Icon::Close, {}),
        action(shop, &Shop::gotoHome));
    add_bottles(shop);
    add_caps(shop);
    add_themes(shop);
    add_tabs(shop);
    shop.unlocked.subscribe(add_star_shower(panel, {}, game));
    add_not_enough(shop);
    return panel;
}

}  // namespace games::tubesort
