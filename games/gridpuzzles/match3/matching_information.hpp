#pragma once

#include <memory>

#include "games/gridpuzzles/match3/game_data.hpp"

namespace games::match3 {

class Item;

enum MatchType { Invalid = 0, Horizontal = 1, Vertical = 2, Cross = Horizontal | Vertical };

/// One match: its gems, whether it is a run across, a run up or both, its pivot gem, its points and
/// the cells from which the gems above it fall. Records are shared by whoever holds them.
class Matching_Information {
public:
    using Gems = std::vector<Ref<Item>>;

    /// With no list it stays empty and invalid.
    explicit Matching_Information(const Gems* gems);

    IVec2 minPosition{}, maxPosition{};
    MatchType type = Invalid;
    /// Matches that special gems swept by this one set off.
    std::vector<std::shared_ptr<Matching_Information>> specialMatches;

    bool isValid() const { return type != Invalid; }
    Gems matches() const { return _matches; }
    /// Of a crossing, the gem at the shared cell; otherwise the first gem.
    Item* pivot() const;
    int horizontalLenght() const { return maxPosition.x - minPosition.x + 1; }
    int verticalLenght() const { return maxPosition.y - minPosition.y + 1; }

    /// Appends without a test for gems already held, then validates.
    void AddMatches(const Gems& gems);
    void ValidateMatch();
    /// Every occurrence; nothing is recomputed.
    void RemoveMatches(const Gems& gems);
    /// A gem held twice counts twice.
    int GetScore() const { return isValid() ? static_cast<int>(_matches.size()) : 0; }
    /// Per column touched, in the order first seen, the lowest cell of the record.
    std::vector<IVec2> GetFallPositions() const;

    /// Merges two crossing runs of one kind into `a`, or gives a new invalid record.
    static std::shared_ptr<Matching_Information> JoinCrossedMatches(
        const std::shared_ptr<Matching_Information>& a, const std::shared_ptr<Matching_Information>& b);
    static std::vector<IVec2> JoinFallPositions(const std::vector<IVec2>& listA,
                                                const std::vector<IVec2>& listB);

private:
    Gems _matches;
    IVec2 _pivot{};
};

using Match = std::shared_ptr<Matching_Information>;

}  // namespace games::match3
