/*
 * Starts and ends games, with at most one running at a time, held in GameOnPlay. An icon press or
 * a random pick goes through LauchGame, which either starts the game or leads to the reward video;
 * GiveUnlockReward then records the unlock and starts it. Each exit and each launch passes through
 * close_running_game, which removes the old game, resets the engine and shows the menu. After an
 * exit, the interstitial pacing gets its turn.
 */
#include "shell/ad_hub.hpp"
#include "shell/analytics.hpp"
#include "shell/menu_hub.hpp"

namespace shell {
namespace {

using GameSet = std::initializer_list<int>;

// These sets hold game numbers, which start at 1, not indices into MyGames. A game in none of them
// gets the sound button, the main light and the random button, but no vibration button.
constexpr GameSet without_sound_button{2, 3, 8, 15, 20, 21, 29, 31, 32, 34};
constexpr GameSet without_main_light{1,  6,  10, 12, 17, 23, 27, 32, 33, 34, 35, 36, 37,
                                     38, 39, 42, 43, 44, 45, 46, 47, 48, 49, 50, 65};
constexpr GameSet without_random_button{2, 11, 20, 30, 53, 57};
constexpr GameSet with_vibration_button{1, 6, 18, 19, 34, 38, 40, 41, 51};
// These games are left out of the random pick only; LauchGame still accepts them.
constexpr GameSet never_random{5, 13, 15, 19, 31, 33, 38, 45};
constexpr int keeps_its_own_pose = 36;
constexpr int backs_before_rating = 3;
constexpr int random_picks_per_interstitial = 3;

bool is_in(GameSet games, int number) {
    return std::ranges::find(games, number) != games.end();
}

// Compares the whole instance name, suffix included. If one of these templates is renamed, its
// dice are no longer removed when the game closes.
bool is_dice_game(const Object& game) {
    return game.name == "G16-CountDiceScore(Clone)" || game.name == "G26-CountDiceScore(Clone)";
}

/// Destruction waits for the end of the frame, and until then the game must not stir.
void silence(Object& game) {
    game.set_active(false);
    for (const Component* component : game.find_below<Component>()) {
        scheduler().cancel_calls(*component, std::nullopt);
        cancel_tweens(*component);
        // A tween can belong to a component or to its object, so both owners are cleared.
        cancel_tweens(component->object());
    }
}

/// Whatever a game may have changed, so that no game depends on the one before it.
void restore_engine_defaults() {
    game_time().scale = 1;
    game_time().step = GameTime::default_step;
    game_time().max_frame = GameTime::default_max_frame;
    physics().gravity = Physics::default_gravity;
    physics2d().gravity = Physics2D::default_gravity;
    input().multi_touch = true;
    input().gyroscope_enabled = false;
    ambient_light() = {};
    // The player's mute outlasts the game: audio resumes only if the app is not muted.
    audio().paused = TavelSVManager::Issound;
}

}  // namespace

// The list holds indices, hence the subtraction: game 9 is listed as 8. A stored unlock wins over
// the list, so a game stays open once it has been unlocked.
bool TavelSVManager::is_locked(int GameNumber) const {
    return giveRewardedonGames && myboolforallrewarded &&
           std::ranges::count(firsttoeightunlock, GameNumber - 1) > 0 &&
           settings().get_int(game_unlock_key(GameNumber)) == 0;
}

void TavelSVManager::LauchGame(int GameNumber) {
    if (!is_locked(GameNumber)) return LauchGameNow(GameNumber);
    track_screen("locked_game", "unlock", "gameplay");
    // Must be set before the video is requested, since GiveUnlockReward has no other way to know
    // which game was meant.
    Gametounlockint = GameNumber;
    WatchToUnlcok();
}

void TavelSVManager::WatchToUnlcok() {
    GoogleAdMobController::Instance->ask_for_reward(is_unlock_pending);
}

void TavelSVManager::GiveUnlockReward() {
    // Stored first, because the badge refresh below reads this key. The launch skips LauchGame and
    // with it the lock check.
    settings().set_int(game_unlock_key(Gametounlockint), 1);
    settings().set_int("isinfo", 1);
    LauchGameNow(Gametounlockint);
    CheckRewardedSymbolActivation();
}

void TavelSVManager::LauchGameNow(int GameNumber) {
    // Looked up before anything changes: a number outside 1 to 65 throws here while the running
    // game is still untouched.
    const Template& game = MyGames.at(static_cast<std::size_t>(GameNumber - 1));
    close_running_game();  // two fingers can press two icons at once
    GameonScreen = GameNumber;
    ButtonSound->set_active(!is_in(without_sound_button, GameNumber));
    MainDLight->set_active(!is_in(without_main_light, GameNumber));
    RandomButton->set_active(!is_in(without_random_button, GameNumber));
    vibration_button->set_active(is_in(with_vibration_button, GameNumber));

    GameOnPlay = GameNumber == keeps_its_own_pose ? instantiate(game) : instantiate(game, {}, no_rotation);
    // Closing the old game has just shown the menu, so it has to be hidden again, even if no game
    // was running.
    show_menu(false);
    GameEnteryToFirebase(GameNumber);
    IconsTray->set_active(false);
    starttime = game_time().now();
}

void TavelSVManager::GameEnteryToFirebase(int indexno) {
    // Indexed by the number itself, unlike MyGames; entry 0 belongs to no game.
    track("game", {{"game_name", GameName.at(static_cast<std::size_t>(indexno))},
                   {"game_action", "inter_home_icon"}});
}

// Also does its work when no game is running: touches are dropped, engine settings reset and the
// menu shown.
void TavelSVManager::close_running_game() {
    if (GameOnPlay) {
        if (is_dice_game(*GameOnPlay)) destroydices();
        silence(*GameOnPlay);
        // Empties GameOnPlay at once, so that later code in this frame sees no running game
        // although the object still awaits destruction.
        destroy(std::exchange(GameOnPlay, {}));
    }
    GoogleAdMobController::Instance->forget_reward_requests();
    input().drop_touches();
    restore_engine_defaults();
    show_menu(true);
}

void TavelSVManager::show_menu(bool shown) {
    MainMenuPanel->set_active(shown);
    GameButtonsPanel->set_active(!shown);
}

void TavelSVManager::BackFunction() {
    if (!GameOnPlay) return;
    // Copied now, because closing the game clears GameOnPlay and the name is needed for the event
    // below.
    const std::string game_name = GameOnPlay->name;
    close_running_game();
    // Matches the third exit exactly. The count moves on past it, so the offer is not repeated by
    // later exits. Exits by the back key do not count, as they bypass this method.
    if (++rateus == backs_before_rating && settings().get_int("rtus") == 0) offer_rating();

    const float endtime = game_time().now();
    track("game",
          {{"game_time", endtime - starttime}, {"game_name", game_name}, {"game_action", "end_home"}});
    track("ue", {{"ue_action", "btn_click_back"}, {"scene", "home"}});
    ShowFbcontrolInt();
}

void TavelSVManager::on_frame() {
    if (input().key_pressed(Key::Back)) take_back_key();
}

// Without a game, the key toggles the quit panel and reports only its opening. With a game, it
// leaves only while the game buttons are shown; otherwise the press is ignored.
void TavelSVManager::take_back_key() {
    if (!GameOnPlay) {
        QuitPanel->set_active(!QuitPanel->is_active_in_scene());
        if (QuitPanel->is_active()) track_screen("quit_screen", "open", "quit");
    } else if (GameButtonsPanel->is_active()) {
        close_running_game();
        ShowFbcontrolInt();
    }
}

void TavelSVManager::RandomGameFn() {
    // Closed before the pick because a locked game does not start at once. The player then waits
    // at the menu, not in the old game.
    close_running_game();
    launch_random_game();
}

void TavelSVManager::RandomGameFnout() {
    launch_random_game();
}

// Excluding the last pick prevents the same game twice in a row: 57 games qualify at first and 56
// after that. A locked pick counts too, both as the last pick and towards the interstitial on
// picks 3, 6, 9 and so on.
void TavelSVManager::launch_random_game() {
    std::vector<int> candidates;
    for (int number = 1; number <= game_count; ++number) {
        if (number != PreviousRandomGameint && !is_in(never_random, number)) candidates.push_back(number);
    }
    const int pick = PreviousRandomGameint = rng().pick(candidates);
    LauchGame(pick);
    if (++randombtnintcount % random_picks_per_interstitial == 0) request_interstitial();
    track("game", {{"game_name", GameName[pick]}, {"game_action", "inter_random"}});
}

}  // namespace shell
