/*
 * Looks up the game's content in the one loaded GameData. The look-ups go through data(), which
 * throws when none is loaded; a missing gem kind or special template gives a null pointer, which
 * callers must check.
 */
#include "games/gridpuzzles/match3/game_data.hpp"

namespace games::match3 {

GameData& GameData::data() {
    GameData* loaded = instance();
    if (!loaded) throw std::logic_error("no match-3 game data is loaded");
    return *loaded;
}

int GameData::maxCombo() {
    return static_cast<int>(data().comboMessages.size());
}

const GemData* GameData::GemOfType(GemType type) {
    const auto& gems = data().gems;
    const auto found = std::ranges::find(gems, type, &GemData::type);
    // The pointer leads into the vector itself, so it holds as long as gems is not changed.
    return found == gems.end() ? nullptr : &*found;
}

const GemData& GameData::RandomGem() {
    return Utilities::Mixed::Choose(data().gems);
}

const Template* GameData::GetSpecialGem(std::string_view name) {
    const auto& specials = data().specialGems;
    const auto found = std::ranges::find(specials, name, &SpecialGemData::name);
    return found == specials.end() ? nullptr : &found->prefab;
}

Sound GameData::GetAudioClip(std::string_view name) {
    const auto& clips = data().audioClipInfos;
    const auto found = std::ranges::find(clips, name, &AudioClipInfo::name);
    return found == clips.end() ? Sound{} : found->clip;
}

// Level 1 reads entry 0. A negative value turns into a huge index in the cast, so at() throws for
// it too.
const std::string& GameData::GetComboMessage(int combo) {
    return data().comboMessages.at(static_cast<std::size_t>(combo));
}

}  // namespace games::match3
