/*
 * Lays the game icons out on pages that are swiped sideways, with a row of dots showing the
 * current page. add_icon_pages makes one slot for each game number inside a wide "Pages" object,
 * and PageLayout places the slots again in each late frame by their order among the children.
 * Reordering or hiding slots therefore needs no further call to move the rest. The swiper's page
 * count must be set before the dots are made from it.
 */
#include "shell/page_swiper.hpp"
#include "shell/scene/parts.hpp"

namespace shell {
namespace {

// Three columns of four rows give 12 icons a page.
constexpr int columns = 3, rows = 4, icons_per_page = columns * rows;
constexpr float header_height = 215, footer_height = 120;
constexpr float icon_side = 284, dot_pitch = 52;
const Vec2 cell{340, 385};

/// Spreads its active children over the pages in their order, as large as the screen's height allows.
class PageLayout : public Behaviour {
public:
    // Works from the current children and screen size instead of waiting for a signal, so a new
    // order, a hidden slot or a resized screen shows in the same frame.
    void on_late_frame() override {
        const float row_pitch = (screen().height() - header_height - footer_height) / rows;
        // Icons shrink when the rows get closer than a cell's height but do not grow past full
        // size: a row pitch of 308 gives 308 / 385 = 0.8.
        const Vec3 scale{std::min(row_pitch / cell.y, 1.0f)};
        int place = 0;
        for (Object* icon : object().children()) {
            // Inactive slots take no place, so the following icons close the gap.
            if (!icon->is_active()) continue;
            // Column (-1 to 1), row and page of this place. Place 16 gives column 16 % 3 - 1 = 0,
            // row 16 % 12 / 3 = 1 and page 16 / 12 = 1, the middle of the second row on the second
            // page.
            const Vec3 slot{place % columns - 1, place % icons_per_page / columns, place / icons_per_page};
            const Vec3 position{slot.z * screen().width() + slot.x * cell.x,
                                -header_height - (slot.y + 0.5f) * row_pitch, 0};
            // Comparing the position is enough to keep the scale current: the scale depends on the
            // row pitch, and a changed pitch moves each row as well.
            if (icon->local_position() != position) icon->set_local_position(position).set_local_scale(scale);
            ++place;
        }
    }
};

// The button is a child of the slot, which leaves the slot's position and scale to PageLayout. The
// tests find an icon as "Game" plus its number and take its parent for the slot.
void dress_icon(Object& slot, TavelSVManager& hub, const MenuGame& entry) {
    Object& button = add_rect(slot, fmt::format("Game{}", entry.number), Layout::fill());
    kit::make_button(button, action(hub, &TavelSVManager::LauchGame, entry.number));
    Object& card =
        kit::add_card(button, "Card", {.at = {0, 32}, .size = Vec2{icon_side}}, palette::white, 68);
    add_image(card, "Picture", Layout::fill(9), {.sprite = load_sprite(entry.icon)});
    add_text(button, "Caption", {.at = {0, -152}, .size = {cell.x - 16, 50}}, entry.caption,
             {.size = 38, .overflow = Overflow::Shrink});
}

// Centres the dots around the middle of the screen: three pages give x of -52, 0 and 52.
void add_page_dots(Object& menu, PageSwiper& swiper) {
    for (int page = 0; page < swiper.totalPages; ++page) {
        const float x =
            (static_cast<float>(page) - static_cast<float>(swiper.totalPages - 1) / 2) * dot_pitch;
        Image& dot = add_image(menu, "PageDot",
                               {.anchor = anchor::bottom, .at = {x, footer_height * 0.55f}, .size = Vec2{22}},
                               {.sprite = sprites::disc(), .colour = palette::violet.with_alpha(0.3f)});
        // A larger, stronger dot over each pale one. They are appended in page order, so the index
        // in scrollbartik is the page counted from zero, and just the first starts lit.
        Object& lit = add_image(dot.object(), fmt::format("Page{}", page + 1), {.size = Vec2{34}},
                                {.sprite = sprites::disc(), .colour = palette::violet})
                          .object();
        lit.set_active(page == 0);
        swiper.scrollbartik.emplace_back(lit);
    }
}

}  // namespace

void add_icon_pages(Object& menu, TavelSVManager& hub, const std::vector<MenuGame>& games) {
    // Rounds up, so a partly filled page counts: 13 games give (13 + 11) / 12 = 2.
    const int page_count = (static_cast<int>(games.size()) + icons_per_page - 1) / icons_per_page;
    // The size is added to the parent's width by the fill anchor, so the object ends up page_count
    // screens wide. The pivot at its left edge keeps the first page in view.
    const float overhang = static_cast<float>(page_count - 1) * screen().width();
    Object& pages =
        add_rect(menu, "Pages", {.anchor = anchor::fill, .size = {overhang, 0}, .pivot = {0, 0.5f}});
    pages.add<PageLayout>();
    auto& swiper = pages.add<PageSwiper>();
    swiper.totalPages = page_count;
    swiper.swipesource = pages.add<AudioSource>();
    swiper.swipeclip = kit::swipe_sound();
    add_page_dots(menu, swiper);

    // The middle of the first page as a share of the whole width: with four pages, 0.5 / 4 =
    // 0.125. PageLayout's positions are offsets from this point.
    const Rect top_of_first_page = anchor::at({0.5f / static_cast<float>(page_count), 1});
    // Goes by number and not by catalogue order, so the slots start sorted however the games were
    // listed. A number without an entry stops the build with an error.
    for (int number = 1; number <= game_count; ++number) {
        Object& slot = add_rect(pages, "Slot", {.anchor = top_of_first_page, .size = cell});
        const auto entry = std::ranges::find(games, number, &MenuGame::number);
        if (entry == games.end())
            throw std::logic_error(fmt::format("game {} is not in the catalogue", number));
        dress_icon(slot, hub, *entry);

        Object& lock = kit::add_badge(slot, fmt::format("Lock{}", number),
                                      {.at = {112, 146}, .size = Vec2{92}}, kit::Icon::Lock, palette::orange);
        lock.set_active(false);
        // Indexed by game number less one, so game 1 has entry 0. The link is to the object, so it
        // still holds after the slots are reordered.
        hub.Rwsymbol[number - 1] = lock;
    }
}

}  // namespace shell
