/*
 * Builds a level from its resource and adds extra tubes to it. restartftn() runs the sequence: it
 * clears the last level's state, parses the file into tubesmydataset, makes and fills the tubes,
 * then covers layers and hands out a chosen pack. Added tubes have no place of their own at first;
 * the rearrange() routine seats the game's tubes together after a delay. tube_count() drives both
 * the choice of layout and the limit on additions.
 */
#include "games/tubesort/readerjsons.hpp"

#include "games/tubesort/game_manager.hpp"
#include "games/tubesort/progress.hpp"
#include "games/tubesort/small_behaviours.hpp"
#include "shell/android_bridges.hpp"

namespace games::tubesort {
namespace {

// Pack tubes count towards this limit too, so after a pack of two or more rearrange() withdraws
// the button.
constexpr int extra_tubes_per_level = 2;
constexpr int rearranging_canvas_order = 2;

struct BottlePack {
    const char* name;
    void (Readerjsons::*give)();
};

/// Pack 1 comes first.
constexpr BottlePack bottle_packs[] = {
    {"one tube", &Readerjsons::Give_one_tube},     {"two tube", &Readerjsons::Give_two_tube},
    {"three tube", &Readerjsons::Give_three_tube}, {"four tube", &Readerjsons::Give_four_tube},
    {"five tube", &Readerjsons::Give_five_tube},   {"six tube", &Readerjsons::Give_six_tube},
};

}  // namespace

void Readerjsons::on_start() {
    instance = *this;
    restartftn();
}

void Readerjsons::restartftn() {
    // tube_count() includes tubescounttosiable, so that is zeroed before place_tubes(): leftover
    // extras would select a layout with more places than the dataset has tubes.
    tubes = {};
    slot_flags_ = {};
    tubescounttosiable = 0;

    const int index = level_index();
    read_level(index);
    ColorSortGameManager::instance->Level_text->text = fmt::format("LEVEL {}", index + 1);
    place_tubes();
    offer_extra_tube(tube_count() < max_tubes);
    if (is_surprise_level(index)) surpriseLevel();
    checktubesforsplash();
}

void Readerjsons::read_level(int index) {
    const std::string& name = Json_Files.at(static_cast<std::size_t>(index));
    const auto level = parse_level(read_resource(name).value_or(""));
    if (!level) log_error("{} is missing, or is not a level", name);
    // A level that cannot be read leaves an empty dataset, not the tubes of the level before.
    tubesmydataset = level.value_or(tubesdatasset{});
}

void Readerjsons::place_tubes() {
    const TubeLayout* layout = layout_for(tube_count());
    if (!layout) return;
    for (std::size_t k = 0; const Vec3 place : layout->positions()) {
        ManagerTube& tube = make_tube(static_cast<int>(k), place);
        const std::vector<int>& layers = tubesmydataset.tubes[k];
        for (std::size_t layer = 0; layer < tube_capacity; ++layer) {
            if (layer < layers.size()) {
                tube.liquids[layer].is_shown = true;
                tube.tubecolors[layer] = colors_final.at(static_cast<std::size_t>(layers[layer]));
            } else {
                // An empty slot is flagged from the start, so surpriseLevel() does not hide a
                // layer poured into it later.
                slot_flags_[k][layer] = true;
            }
        }
        tubes[k++] = tube;
    }
    if (tube_count() == max_tubes) tubes.front()->sorting->order = 1;
    fit_view(*layout);
}

ManagerTube& Readerjsons::make_tube(int number, Vec3 place) {
    Object& tube = instantiate(tube_final, place, no_rotation, parent.get());
    tube.name = fmt::format("Tube{}", number);
    return tube.get<ManagerTube>();
}

void Readerjsons::fit_view(const TubeLayout& layout) {
    main_camera().object().get<CameraManager>().widthofscene = layout.scene_width;
    laid_out.raise(layout);
}

void Readerjsons::offer_extra_tube(bool is_offered) {
    activetubes->object().set_active(is_offered);
    deactivetubes->set_active(!is_offered);
}

// The flag lets a slot be newly covered only once. With layers 1, 1, 2, 2 the top run is 2 and so
// is `buried`: slots 0 and 1 become covered, slot 2 is flagged but stays visible, slot 3 is the
// top. After the 2s are poured away `buried` is 0, and the next call uncovers slots 0 and 1 for
// good. Added tubes are not in `tubes`, so they are passed over.
void Readerjsons::surpriseLevel() {
    for (std::size_t k = 0; k < tubes.size(); ++k) {
        if (!tubes[k]) continue;
        const auto layers = tubes[k]->layers();
        const std::size_t buried = layers.size() - static_cast<std::size_t>(top_run(layers));
        for (std::size_t layer = 0; layer < tube_capacity; ++layer) {
            bool& is_covered = tubes[k]->liquids[layer].is_covered;
            const bool lies_below_top = layer + 1 < layers.size();
            const bool is_fresh = lies_below_top && !std::exchange(slot_flags_[k][layer], true);
            is_covered = layer < buried && (is_covered || is_fresh);
        }
    }
}

// The stored number counts from 1, and 0 means no pack. Clearing it afterwards keeps the next
// restart from giving the pack again.
void Readerjsons::checktubesforsplash() {
    const int number = settings().get_int("tube");
    if (number < 1 || number > std::ssize(bottle_packs)) return;
    const BottlePack& pack = bottle_packs[number - 1];
    log_info("{}", pack.name);
    (this->*pack.give)();
    settings().set_int(fmt::format("unlockedtube{}", number), 0);
    settings().set_int("tube", 0);
}

ManagerTube& Readerjsons::add_empty_tube() {
    ManagerTube& tube = make_tube(tube_count(), {});
    ++tubescounttosiable;
    return tube;
}

// Stops at max_tubes: with 15 tubes, a pack of six gives three. One rearrangement serves them all,
// and none starts when nothing fits.
void Readerjsons::give_tubes(int wanted) {
    const int count = std::min(wanted, max_tubes - tube_count());
    for (int i = 0; i < count; ++i) add_empty_tube();
    if (count > 0) rearrange_tubes();
}

void Readerjsons::Give_extra_tube() {
    if (tube_count() >= max_tubes) return;
    ColorSortGameManager& game = *ColorSortGameManager::instance;
    game.addedonebottle->set_active(true);
    game.invokedisablebottletext();
    add_empty_tube().cap->get<SpriteRenderer>().sprite =
        game.Caps_bottle.at(static_cast<std::size_t>(chosen_cap()));
    rearrange_tubes();
    shell::show_long_toast("extra bottle added");
}

Routine Readerjsons::rearrange() {
    bgcanvas->order = rearranging_canvas_order;
    co_await seconds(rearrange_delay);

    ColorSortGameManager& game = *ColorSortGameManager::instance;
    // A selected tube is dropped before rest_at() changes where the tubes rest. The count comes
    // from the game's own list, read after the wait.
    game.drop_selected_tube();
    const int count = static_cast<int>(game.tubesInGame.size());
    if (const TubeLayout* layout = layout_for(count)) {
        for (std::size_t i = 0; const Vec3 place : layout->positions()) game.tubesInGame[i++]->rest_at(place);
        fit_view(*layout);
    }
    bgcanvas->order = 0;
    offer_extra_tube(count < max_tubes && tubescounttosiable < extra_tubes_per_level);
}

}  // namespace games::tubesort
