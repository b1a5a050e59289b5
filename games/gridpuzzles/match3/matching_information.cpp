/*
 * Finds runs and crossings of gems on the board and keeps each as a record with its kind, pivot
 * and fall cells. A scan walks outward from a gem and builds a record, whose constructor validates
 * it; a cross scan looks for one run each way and merges them. Records are shared pointers and a
 * merge changes both of its inputs, so a caller who still needs the separate runs has to read them
 * first.
 */
#include "games/gridpuzzles/match3/matching_information.hpp"

#include "games/gridpuzzles/match3/board.hpp"

namespace games::match3 {
namespace {

// Keeps one cell per column, the lowest: (2,1), (2,0), (2,2) leave just (2,0).
void fold_in(std::vector<IVec2>& positions, IVec2 cell) {
    const auto column = std::ranges::find(positions, cell.x, &IVec2::x);
    if (column == positions.end()) {
        positions.push_back(cell);
    } else if (cell.y < column->y) {
        *column = cell;
    }
}

}  // namespace

Matching_Information::Matching_Information(const Gems* gems) {
    if (!gems || gems->empty()) return;
    // Set before the gems are added, because validating a crossing looks for the gem at this cell.
    _pivot = gems->front()->position;
    AddMatches(*gems);
}

Item* Matching_Information::pivot() const {
    if (_matches.empty()) return nullptr;
    if (type != Cross) return _matches.front().get();
    const auto at_pivot =
        std::ranges::find_if(_matches, [this](const Ref<Item>& gem) { return gem->position == _pivot; });
    // Null when the gem at the crossing has been removed or has moved away, as positions are read
    // afresh on each call.
    return at_pivot == _matches.end() ? nullptr : at_pivot->get();
}

void Matching_Information::AddMatches(const Gems& gems) {
    _matches.insert(_matches.end(), gems.begin(), gems.end());
    ValidateMatch();
}

void Matching_Information::ValidateMatch() {
    type = Invalid;
    if (_matches.empty()) return;
    // Once both extents count, the pivot is the gem at the shared cell, so a crossing is judged by
    // the crossing gem's minimum.
    const auto minimum = [this] {
        const Item* gem = pivot();
        return (gem ? *gem : *_matches.front()).minMatch();
    };
    minPosition = maxPosition = _matches.front()->position;
    // Extents grow gem by gem and the type gathers its bits. With a minimum of 3, (0,0), (1,0),
    // (2,0) become Horizontal at the third gem, and adding (2,1), (2,2) makes a Cross. Gaps go
    // unnoticed, so callers must pass connected gems.
    for (const Ref<Item>& gem : _matches) {
        minPosition = glm::min(minPosition, gem->position);
        maxPosition = glm::max(maxPosition, gem->position);
        if (horizontalLenght() >= minimum()) type = static_cast<MatchType>(type | Horizontal);
        if (verticalLenght() >= minimum()) type = static_cast<MatchType>(type | Vertical);
    }
}

void Matching_Information::RemoveMatches(const Gems& gems) {
    std::erase_if(_matches,
                  [&gems](const Ref<Item>& gem) { return std::ranges::find(gems, gem) != gems.end(); });
}

std::vector<IVec2> Matching_Information::GetFallPositions() const {
    std::vector<IVec2> positions;
    for (const Ref<Item>& gem : _matches) fold_in(positions, gem->position);
    return positions;
}

Match Matching_Information::JoinCrossedMatches(const Match& a, const Match& b) {
    const auto invalid = [] { return std::make_shared<Matching_Information>(nullptr); };
    // Validity comes first: a record built from no list has a null pivot, whose type can't be
    // asked.
    if (!a->isValid() || !b->isValid() || a->pivot()->type() != b->pivot()->type()) return invalid();
    const auto shared = std::ranges::find_if(a->_matches, [&b](const Ref<Item>& gem) {
        return std::ranges::find(b->_matches, gem) != b->_matches.end();
    });
    if (shared == a->_matches.end()) return invalid();
    const Ref<Item> crossing = *shared;
    a->_pivot = crossing->position;
    // The shared gem leaves b so that it counts once in a: 3 + 3 - 1 = 5. After a merge b is one
    // gem short, though its type still stands.
    b->_matches.erase(std::ranges::find(b->_matches, crossing));
    a->AddMatches(b->_matches);
    return a;
}

std::vector<IVec2> Matching_Information::JoinFallPositions(const std::vector<IVec2>& listA,
                                                           const std::vector<IVec2>& listB) {
    // The order of listA is kept: (0,4), (1,4) joined with (1,2), (3,0) give (0,4), (1,2), (3,0).
    if (listA.empty()) return listB;
    if (listB.empty()) return listA;
    std::vector<IVec2> joined = listA;
    for (const IVec2 cell : listB) fold_in(joined, cell);
    return joined;
}

namespace {

/// The gem, then its accepted neighbours outward on the near side, then on the far side.
Match scan(Item& gem, const Item::Validator& validateGem, IVec2 near_step) {
    // The starting gem goes in untested. Each direction ends at the first cell without a gem or
    // with one that the validator refuses.
    Matching_Information::Gems run{gem};
    for (const IVec2 step : {near_step, -near_step}) {
        for (IVec2 cell = gem.position + step;; cell += step) {
            Item* next = Board::GetGem(cell);
            if (!next || !validateGem(*next)) break;
            run.emplace_back(*next);
        }
    }
    return std::make_shared<Matching_Information>(&run);
}

}  // namespace

Match Board::GetHorizontalMatch(Item& gem, const Item::Validator& validateGem) {
    return scan(gem, validateGem, {-1, 0});
}

Match Board::GetVerticalMatch(Item& gem, const Item::Validator& validateGem) {
    return scan(gem, validateGem, {0, -1});
}

// If one direction fails from the gem itself, it is tried from each gem of the other run. From the
// top of an L with its corner at (2,0), the run across is found at the corner, so the joined list
// then begins with the corner gem.
Match Board::GetCrossMatch(Item& gem, const Item::Validator& validateGem) {
    Match across = GetHorizontalMatch(gem, validateGem), up = GetVerticalMatch(gem, validateGem);
    if (!across->isValid()) {
        const auto run = up->matches();
        for (std::size_t i = 0; !across->isValid() && i < run.size() && up->isValid(); ++i)
            across = GetHorizontalMatch(*run[i], validateGem);
    }
    if (!up->isValid()) {
        const auto run = across->matches();
        for (std::size_t i = 0; !up->isValid() && i < run.size() && across->isValid(); ++i)
            up = GetVerticalMatch(*run[i], validateGem);
    }
    Match joined = Matching_Information::JoinCrossedMatches(across, up);
    // With no valid run either way, the caller gets the invalid upward record, which still holds
    // the starting gem.
    return joined->isValid() ? joined : across->isValid() ? across : up;
}

}  // namespace games::match3
