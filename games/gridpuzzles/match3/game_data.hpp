#pragma once

#include "games/common/utilities.hpp"

namespace games::match3 {

enum class GemType {
    Milk = 0,
    Apple = 1,
    Orange = 2,
    Bread = 3,
    Lettuce = 4,
    Coconut = 5,
    Flower = 6,
    Special = 7
};

struct GemData {
    GemType type = GemType::Milk;
    Sprite sprite;
    /// The shortest straight run of this kind that counts as a match.
    int minMatch = 3;
};

struct SpecialGemData {
    std::string name;
    Template prefab;
};

struct AudioClipInfo {
    std::string name;
    Sound clip;
};

/// The game's content: gem kinds, special gems, sounds and the combo messages. Look-ups compare
/// names exactly and take the first entry that fits.
class GameData : public Utilities::ScriptableObjects<GameData> {
public:
    std::vector<GemData> gems;
    std::vector<SpecialGemData> specialGems;
    std::vector<AudioClipInfo> audioClipInfos;
    /// Entry k is shown for combo level k + 1.
    std::vector<std::string> comboMessages;

    static int maxCombo();
    static const GemData* GemOfType(GemType type);
    static const GemData& RandomGem();
    static const Template* GetSpecialGem(std::string_view name);
    /// An empty sound when there is none of that name.
    static Sound GetAudioClip(std::string_view name);
    /// Throws outside the messages.
    static const std::string& GetComboMessage(int combo);

private:
    static GameData& data();
};

}  // namespace games::match3
