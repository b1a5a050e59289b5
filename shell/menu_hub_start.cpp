/*
 * Starts the hub and decides the icon order and the locked games. on_start requests the remote
 * configuration and sets timers: the lock switch is checked after 2 seconds, the built-in defaults
 * step in after 3 if checkrc is still false, and the badges are drawn after 3.5. A configuration
 * that arrives passes through take_remote_config, which catches failures, to read_game_config,
 * which applies it. Both routes fill firsttoeightunlock, the list that the badges and the launch
 * check read.
 */
#include "sdk/core/sdk_log.hpp"
#include "sdk/json/qjson.hpp"
#include "shell/analytics.hpp"
#include "shell/menu_hub.hpp"
#include "shell/page_swiper.hpp"

namespace shell {
namespace {

constexpr float remote_config_timeout = 8;
constexpr float lock_switch_check_delay = 2;
constexpr float defaults_delay = 3;
// Has to stay above defaults_delay, so that the badges are drawn from the default list when that
// one is used.
constexpr float badges_delay = 3.5f;
/// A list longer than the menu's games means nothing more, so the log shows no more of it.
constexpr std::size_t max_logged_entries = game_count;

/// An object's JSON text, or the content of a string; empty when the member is missing.
std::string text_of(const Orvel::ValueMap& object, std::string_view member) {
    const Orvel::Value* value = object.find(member);
    return value ? value->text() : "";
}

// Nothing is returned for a missing or null member, which tells the caller to keep its present
// value. An empty list is a real answer: for "game_reward" it means that no game is locked.
// Logging stops at 65 entries, so a list of 200 is followed by a note about 135 more.
std::optional<std::vector<int>> read_numbers(const Orvel::ValueMap& config, std::string_view member,
                                             const char* log_name) {
    const Orvel::Value* value = config.find(member);
    if (!value || value->is_none()) return std::nullopt;
    const auto numbers = Orvel::from_value<std::vector<int>>(*value);
    const std::size_t shown = std::min(numbers.size(), max_logged_entries);
    for (std::size_t i = 0; i < shown; ++i) log_info("{} {} = {}", log_name, i, numbers[i]);
    if (shown < numbers.size()) log_info("{}: {} more entries not logged", log_name, numbers.size() - shown);
    return numbers;
}

}  // namespace

void TavelSVManager::on_start() {
    starttime = game_time().now();
    Orvel::OrvelSdk::Instance().RequestRemoteConfig(
        [hub = Ref(this)](const std::string& json) { hub->take_remote_config(json); }, remote_config_timeout);

    // Only the stored value 2 starts the app muted; any other value means sound.
    set_muted(settings().get_int("Sound") == stored_muted);

    call_after(lock_switch_check_delay, &TavelSVManager::Rewardedboolcheckfromfbrc);
    call_after(badges_delay, &TavelSVManager::CheckRewardedSymbolActivation);
    call_after(defaults_delay, &TavelSVManager::ifRemotenotconfigured);
    Startbtn();
}

void TavelSVManager::Startbtn() {
    StartPanel->set_active(false);
    NamePanel->set_active(false);
    track("game", {{"game_name", "home"}, {"game_action", "show"}});
}

void TavelSVManager::take_remote_config(const std::string& json) {
    log_info("Received JSON: {}", json);
    if (json.empty()) {
        checkrc = false;
        return log_info("The JSON is null or empty.");
    }
    try {
        // The configuration sits inside the outer JSON under "game_config" and is parsed a second
        // time as its own document.
        const std::string game_config = text_of(Orvel::QJson::Parse(json).map(), "game_config");
        if (game_config.empty()) return log_info("The 'game_config' is null or empty.");
        read_game_config(game_config);
        // Reached only when reading and applying went through. An exception on the way leaves the
        // flag false, so the defaults take over if their timer has yet to fire.
        checkrc = true;
    } catch (const std::exception& failure) {
        log_error("JSON parsing error: {}", failure.what());
        checkrc = false;
    }
}

void TavelSVManager::read_game_config(const std::string& json) {
    const Orvel::Value parsed = Orvel::QJson::Parse(json);
    const Orvel::ValueMap& config = parsed.map();
    if (const std::string version = text_of(config, "rc_ver"); !version.empty())
        log_info("RC Version: {}", version);
    if (auto order = read_numbers(config, "game_sort", "Game_list")) shufflesarray = std::move(order);
    if (auto locked = read_numbers(config, "game_reward", "Game_lock"))
        firsttoeightunlock = std::move(*locked);
    // Comes after both reads, so an exception while reading the locked games leaves the icons
    // where they are.
    if (shufflesarray) ReorderChildrenLocal::instance->ReorderChildren(*shufflesarray);
}

void TavelSVManager::ifRemotenotconfigured() {
    if (checkrc) return;
    firsttoeightunlock = defaultlockedvalues;
    ReorderChildrenLocal::instance->ReorderChildren(defaultvalues);
}

void TavelSVManager::Rewardedboolcheckfromfbrc() {
    // With rewards switched off, this hides all the badges without waiting for the later refresh.
    if (!giveRewardedonGames) CheckRewardedSymbolActivation();
}

void TavelSVManager::CheckRewardedSymbolActivation() {
    for (int index = 0; const Ref<Object>& badge : Rwsymbol) {
        // The increment turns the index into the game number for the key below: the first badge
        // looks for 0 in the list and then reads the key of game 1.
        const bool is_listed = std::ranges::count(firsttoeightunlock, index++) > 0;
        badge->set_active(giveRewardedonGames && is_listed &&
                          settings().get_int(game_unlock_key(index)) != 1);
    }
}

}  // namespace shell
