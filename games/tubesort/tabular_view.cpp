/*
 * Runs a shop whose whole state is integers in the settings: one key per item tells whether it is
 * owned, and one key per kind holds the chosen item. Taps on items sold for stars go through
 * choose_or_buy(), while taps on items that cost videos note the item and ask for a reward, which
 * count_video() books later. Both ways end in unlock(), then choose(), which writes the choice and
 * redraws the marks on all three lists. The marks are thus derived from the settings, never kept
 * apart from them.
 */
#include "games/tubesort/tabular_view.hpp"

#include "games/tubesort/progress.hpp"

namespace games::tubesort {
namespace {

constexpr const char* titles[] = {"BOTTLES", "CAPS", "THEMES"};
constexpr std::size_t themes_tab = 2;
constexpr float themes_animation_seconds = 1.5f;

// Item 6 of kind "tube" gives "unlockedtube6". Saved games hold these keys, so a change of the
// format would lose what players own.
std::string ownership_key(std::string_view kind, int item) {
    return fmt::format("unlocked{}{}", kind, item);
}

bool is_owned(std::string_view kind, int item) {
    return settings().get_int(ownership_key(kind, item)) == 1;
}

// Finds an item's entry in a list kept by group: with groups of 3, item 5 reads entry 1. A list
// that is too short throws from at().
int of_group(const std::vector<int>& amounts, int item, int group_size = 1) {
    return amounts.at(static_cast<std::size_t>(item / group_size));
}

// The index moves on in the last statement of the loop, so all three marks of an entry use the
// same item. A selected value outside the list leaves no tick at all.
void show_list(const std::vector<ShopEntry>& entries, std::string_view kind, int selected) {
    for (int item = 0; const ShopEntry& entry : entries) {
        entry.owned_mark->set_active(is_owned(kind, item));
        entry.locked_marks->set_active(!is_owned(kind, item));
        entry.tick->set_active(item++ == selected);
    }
}

}  // namespace

void TabularView::on_enable() {
    instance = *this;
    bgunlocked = capunlocked = false;
    // "ft" stays 0 until the first item of each kind has been given, so that there is something to
    // choose from the start. The grant is then not repeated.
    if (settings().get_int("ft") == 0) {
        for (const char* kind : {"bg", "tube", "cap"}) settings().set_int(ownership_key(kind, 0), 1);
        settings().set_int("ft", 1);
    }
    ChangeTab(0);
    show_prices();
    show_entries();
}

void TabularView::show_prices() {
    for (int item = 0; const ShopEntry& entry : tubesobjects)
        entry.price->set_number(of_group(tubesprices, item++));
    for (int item = 0; const ShopEntry& entry : capsobjects) {
        // With groups of 2, caps 1, 3 and 5 cost videos and their price text is left alone, while
        // cap 2 shows entry 1 of the prices.
        if (!costs_videos(item, caps_per_group))
            entry.price->set_number(of_group(capsprices, item, caps_per_group));
        ++item;
    }
}

void TabularView::show_entries() {
    show_list(bgsobjects, "bg", settings().get_int("bg"));
    show_list(tubesobjects, "tube", settings().get_int("tube"));
    show_list(capsobjects, "cap", chosen_cap());
}

// Takes 0, 1 or 2, unchecked. The animator is switched on before the panels change, so that it is
// running when the themes panel comes up.
void TabularView::ChangeTab(int j) {
    title->text = titles[j];
    Panels[themes_tab]->get<Animator>().set_enabled(true);
    show_only(Panels, j);
    for (std::size_t tab = 0; tab < OfferButtons.size(); ++tab)
        OfferButtons[tab]->sprite = Panels[tab]->is_active() ? SelectedSprite[tab] : NormalSprite[tab];
    // Also false when the themes tab is picked but a parent of the panel is hidden. No switch-off
    // is then booked.
    if (!Panels[themes_tab]->is_active_in_scene()) return;
    // An earlier call would freeze this showing half way.
    cancel_calls(&TabularView::disableAnim);
    call_after(themes_animation_seconds, &TabularView::disableAnim);
}

void TabularView::disableAnim() {
    Panels[themes_tab]->get<Animator>().set_enabled(false);
}

void TabularView::choose(std::string_view kind, int item) {
    settings().set_int(kind, item);
    show_entries();
}

// Ownership is written before the choice, because choose() redraws the marks from the settings.
// Listeners are told last, when both are stored.
void TabularView::unlock(std::string_view kind, int item) {
    settings().set_int(ownership_key(kind, item), 1);
    choose(kind, item);
    unlocked.raise();
}

// An owned item is chosen without charge. A price equal to the stars is enough: 600 stars buy an
// item for 600 and leave 0.
void TabularView::choose_or_buy(std::string_view kind, int item, int price) {
    if (is_owned(kind, item)) return choose(kind, item);
    if (stars() < price) return notenoughpanel->set_active(true);
    add_stars(-price);
    unlock(kind, item);
}

void TabularView::tubeSelect(int tubeno) {
    choose_or_buy("tube", tubeno, of_group(tubesprices, tubeno));
}

void TabularView::capSelect(int capno) {
    choose_or_buy("cap", capno, of_group(capsprices, capno, caps_per_group));
}

void TabularView::bgSelect(int selectno) {
    choose_or_buy("bg", selectno, of_group(bgsprices, selectno, themes_per_group));
}

void TabularView::capSelectreward(int selectno) {
    if (is_owned("cap", selectno)) return choose("cap", selectno);
    // Must be set before the request, since UnlockedCap() learns from it which cap the video was
    // for.
    whichcap = selectno;
    ask_for_reward(capunlocked);
}

void TabularView::bgSelectreward(int selectno) {
    if (is_owned("bg", selectno)) return choose("bg", selectno);
    whichbg = selectno;
    ask_for_reward(bgunlocked);
}

// Theme 5 in groups of 3 counts under "bg1vid" and unlocks once the count reaches entry 1 of the
// list. The first check also turns away item 0, the value held before any item is awaited.
void TabularView::count_video(std::string_view kind, int item, int group_size,
                              const std::vector<int>& videos_needed) {
    if (!costs_videos(item, group_size)) return;
    const std::string key = fmt::format("{}{}vid", kind, item / group_size);
    const int watched = saturating_add(settings().get_int(key), 1);
    settings().set_int(key, watched);
    if (watched >= of_group(videos_needed, item, group_size)) unlock(kind, item);
}

void TabularView::UnlockedCap() {
    count_video("cap", whichcap, caps_per_group, capsvideos);
}

void TabularView::UnlockedBG() {
    count_video("bg", whichbg, themes_per_group, bgsvideos);
}

void TabularView::gotoHome() {
    storePanel->set_active(false);
    mainmenupanel->set_active(true);
}

}  // namespace games::tubesort
