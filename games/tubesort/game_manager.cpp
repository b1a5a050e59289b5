/*
 * Runs a level from the first tap to the next level. Taps select a tube and pour it, and tubes are
 * counted as empty or full until the counts match the loader's number; then a routine waits, shows
 * the completion panel and leaves the level. The next level always goes through nextLvl, which
 * clears the old tubes and resets the state before the loader starts again. Sound and music
 * switches and the rewards for watching a video are handled here too.
 */
#include "games/tubesort/game_manager.hpp"

#include "games/tubesort/progress.hpp"
#include "games/tubesort/readerjsons.hpp"
#include "shell/android_bridges.hpp"

namespace games::tubesort {
namespace {

using Game = ColorSortGameManager;

constexpr float lift_height = 2;
constexpr int video_stars = 100;

// In seconds.
constexpr float caps_delay = 1, notice_seconds = 2.75f;
// The panel comes up 2.5 s after the win, and the level is left 3 s later unless the player
// hurries.
constexpr float panel_delay = 2.5f, panel_seconds = 3;
// The overlay outlasts the change of level by 0.1 s, so the swap happens behind it.
constexpr float next_level_delay = 1.4f, overlay_seconds = 1.5f, slow_next_level_delay = 3;

bool are_rewards_active() {
    return TavelSVManager::instance->myboolforallrewarded;
}

// Only a stored 1 means off.
bool is_sound_on() {
    return settings().get_int("soundcolorsort") != 1;
}

// The list starts over when the levels outrun it: level index 12 with 5 sprites takes number 2. It
// must not be empty.
const Sprite& for_this_level(const std::vector<Sprite>& sprites) {
    return sprites[static_cast<std::size_t>(level_index()) % sprites.size()];
}

}  // namespace

void Game::on_start() {
    begin_level();
    for (const auto& tube : tubesInGame) tube->currentcap->sprite = for_this_level(caps);
    skiprewardicon->set_active(are_rewards_active());
    bottlerewardicon->set_active(are_rewards_active());
    musicbtnftn2();
    soundftn2();
}

// Serves both the first start and each later level. The caps change only after a delay, by which
// time resrtfunction has set backgroundInd, although it does so after this call.
void Game::begin_level() {
    activetubes->set_active(true);
    deactivetubes->set_active(false);
    button_skip->object().set_active(true);
    game_time().scale = 1;
    isgivetube = iswatchgameplayvideo = isskiplevel = false;
    call_after(caps_delay, &Game::changecaps);
    currentBackground->sprite = for_this_level(bgs);
    bgmycanvas->order = 0;
    EmptyTubes = FullTubes = 0;
    selectedTube = nullptr;
    is_solved_ = false;
}

void Game::changecaps() {
    for (const auto& tube : tubesInGame)
        tube->cap->get<SpriteRenderer>().sprite = Caps_bottle.at(static_cast<std::size_t>(backgroundInd));
}

// Tubes may join after soundftn2 has run, so each is given the current sound setting here.
void Game::join(ManagerTube& tube) {
    tubesInGame.emplace_back(tube);
    tube.switch_sounds(is_sound_on());
}

// The first tap lifts a tube, a second on the same tube puts it back, and one on another tube
// pours into that one. After a pour the source is not lowered here, but it is no longer selected.
void Game::TubeClicked(ManagerTube& TubeObj) {
    if (!selectedTube) {
        bottlesound->play_once(bottleclicksound);
        selectedTube = TubeObj;
        TubeObj.object().move_by(axis::up * lift_height);
    } else if (selectedTube == TubeObj) {
        drop_selected_tube();
    } else {
        selectedTube->PourColor(TubeObj);
        selectedTube->sorting->order = 0;
        selectedTube = nullptr;
    }
}

void Game::drop_selected_tube() {
    if (selectedTube) selectedTube->object().move_by(-axis::up * lift_height);
    selectedTube = nullptr;
}

void Game::AddEmpty() {
    ++EmptyTubes;
    test_for_win();
}

void Game::AddFull() {
    ++FullTubes;
    test_for_win();
}

// With 5 tubes, 3 full and 2 empty ones win. The flag lets this happen once per level, until
// begin_level clears it.
void Game::test_for_win() {
    // The loader's count includes the tubes that have yet to join.
    if (is_solved_ || EmptyTubes + FullTubes != Readerjsons::instance->tube_count()) return;
    is_solved_ = true;
    stop(completion_);
    completion_ = start(complete_delay());
}

Routine Game::complete_delay() {
    // Skipping and extra tubes are closed off for the wait, so that the level cannot change under
    // the panel.
    button_skip->interactable = false;
    Readerjsons::instance->offer_extra_tube(false);
    co_await seconds(panel_delay);
    winparticle->set_active(true);
    complttxt->set_active(true);
    co_await seconds(panel_seconds);
    leave_solved_level();
}

void Game::hurry_completion() {
    // Once the level is being left there is nothing to hurry, so a second tap does not advance the
    // level twice.
    if (completion_ == RoutineId::None) return;
    stop(completion_);
    leave_solved_level();
}

void Game::leave_solved_level() {
    // Cleared first, so that neither a listener nor another tap can leave the level again. The
    // routine itself may be the caller, so it is not stopped here.
    completion_ = RoutineId::None;
    // Listeners run before the index advances and still see the solved level.
    leaving_solved_level.raise();
    advance_level_index();
    totalstars = level_stars;
    winparticle->set_active(false);
    nextlvlloading->set_active(true);
    call_after(overlay_seconds, &Game::nxtlvlpdeactive);
    call_after(next_level_delay, &Game::nextLvl);
    interAfterDelay();
}

// Advances like a solved level, but raises no event and shows no overlay. The canvas hidden here
// comes back in nextLvl, 3 s later.
void Game::ageokbutton() {
    advance_level_index();
    totalstars = level_stars;
    bgmycanvas->object().set_active(false);
    interAfterDelay();
    call_after(slow_next_level_delay, &Game::nextLvl);
}

void Game::nextLvl() {
    bgmycanvas->object().set_active(true);
    // The old tubes must be gone before the loader restarts, because resrtfunction destroys
    // whatever hangs under the loader's parent.
    resrtfunction();
    Readerjsons::instance->restartftn();
}

void Game::skiplevel() {
    // Taken before the index moves on, so the log names the skipped level, counted from 1: index 6
    // is logged as 7.
    const int skipped = level_index();
    advance_level_index();
    nextLvl();
    log_info("lvlno:{}", skipped + 1);
}

void Game::resrtfunction() {
    complttxt->set_active(false);
    button_skip->interactable = true;
    begin_level();
    backgroundInd = level_index() % cap_count;

    // Emptied before the tubes are destroyed, so the list holds no reference to a dead tube.
    tubesInGame.clear();
    for (Object* tube : Readerjsons::instance->parent->children()) {
        // Switched off now, so that a pour cannot end later in this frame and count towards the new level.
        tube->set_active(false);
        destroy(tube);
    }
    poursound->stop();
    Readerjsons::instance->activetubes->interactable = true;
}

void Game::musicbtnftn() {
    settings().set_int("music", settings().get_int("music") == 1 ? 0 : 1);
    musicbtnftn2();
}

// Applies the stored setting without changing it, so the start of the game and the button share
// it. Here 0 means on.
void Game::musicbtnftn2() {
    const bool on = settings().get_int("music") == 0;
    musicbtn->sprite = on ? bgmusicbtnon : bgmusicbtnoff;
    bgmusic->set_active(on);
}

void Game::soundftn() {
    settings().set_int("soundcolorsort", settings().get_int("soundcolorsort") == 0 ? 1 : 0);
    soundftn2();
}

void Game::soundftn2() {
    const bool on = is_sound_on();
    soundbtn->sprite = on ? bgsoundbtnon : bgsoundbtnoff;
    for (const auto& sound : bgsounds) sound->set_active(on);
    for (const auto& tube : tubesInGame) tube->switch_sounds(on);
    particlesound->set_enabled(on);
}

// With rewards switched off, the tube is given at once instead of after a video.
void Game::giveExtraReward() {
    are_rewards_active() ? ask_for_reward(isgivetube) : givetubereward();
}

void Game::givetubereward() {
    Readerjsons::instance->Give_extra_tube();
}

void Game::hideextrarewardpanel() {
    // The tubes are left alone: only those in a pour are deaf, and they wake when it ends.
    game_time().scale = 1;
    // Sound comes back only if this flag is clear.
    audio().paused = TavelSVManager::Issound;
}

void Game::giveextrastars() {
    add_stars(video_stars);
    shell::show_long_toast(fmt::format("{} stars added", video_stars));
}

void Game::watchskiplevelvideo() {
    are_rewards_active() ? ask_for_reward(isskiplevel) : skiplevel();
}

void Game::invokedisablebottletext() {
    call_after(notice_seconds, &Game::disableonebottleadded);
}

}  // namespace games::tubesort
