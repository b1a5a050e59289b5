/*
 * Runs the rounds of the game. A level is placed, its candies are counted after a short wait, and
 * from then on the tagged candies still out are compared with that total in each frame. When none
 * is left the win is raised and three timed calls follow, the last of which brings a random level
 * and starts the cycle again. The bowl's trigger takes a candy out of the count by stripping its
 * tag.
 */
#include "games/gridpuzzles/candybowl/bowl_manager.hpp"

namespace games::candybowl {
namespace {

constexpr int drawn_levels = 19;
constexpr float count_delay = 0.2f, cover_delay = 0.5f, gate_delay = 0.5f, next_delay = 1;

int candies_left() {
    return static_cast<int>(find_all_tagged(BallinBowlManager::candy_tag).size());
}

}  // namespace

void BallinBowlManager::on_start() {
    instance = this;
    place_level(rng().integer(0, drawn_levels));
    start(WaitForCandy());
    check = false;
}

void BallinBowlManager::place_level(int index) {
    level_index_ = index;
    inslevel = instantiate(Levels.at(static_cast<std::size_t>(index)));
    inslevel->set_parent(maingame.get());
    level_placed.raise(index);
}

Routine BallinBowlManager::WaitForCandy() {
    co_await seconds(count_delay);
    TotalCandy = candies_left();
    // This frame's count was made before the level was counted, so the counter is brought up to date
    // before it shows.
    count();
    counter_card->set_active(true);
    isReady = true;
}

int BallinBowlManager::count() {
    const int left = candies_left();
    CurrentCandy = TotalCandy - left;
    DText->text = fmt::format("{}/{}", CurrentCandy, TotalCandy);
    return left;
}

void BallinBowlManager::on_frame() {
    if (!isReady) return;
    const int left = count();
    if (left > 0 || check) return;
    // Stays set until replace_level clears it, so the frames before the next level do not win
    // again.
    check = true;
    asource->play_once(winclip);
    won.raise();
    call_after(cover_delay, &BallinBowlManager::callloading);
    call_after(gate_delay, &BallinBowlManager::callads);
    call_after(next_delay, &BallinBowlManager::next);
}

void BallinBowlManager::next() {
    replace_level(rng().integer(0, drawn_levels));
}

void BallinBowlManager::replace_level(int index) {
    loading->set_active(false);
    destroy(inslevel);
    // isReady stays true after the first level, so on_frame goes on writing the old total; the
    // card is hidden until WaitForCandy has the new one.
    counter_card->set_active(false);
    place_level(index);
    start(WaitForCandy());
    check = false;
}

void Collector::on_trigger_enter(Object& other) {
    if (other.tag != BallinBowlManager::candy_tag) return;
    // Without its tag, a candy that enters the trigger again is ignored.
    other.tag = "Untagged";
    BallinBowlManager& manager = *BallinBowlManager::instance;
    manager.asource->play_once(manager.tickclip);
}

void RandomCandy::on_start() {
    RandomSelect = rng().integer(0, static_cast<int>(candy.size()));
    candy.at(static_cast<std::size_t>(RandomSelect))->set_active(true);
}

}  // namespace games::candybowl
