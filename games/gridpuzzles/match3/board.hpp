#pragma once

#include "games/gridpuzzles/match3/item.hpp"

namespace games::match3 {

/// The grid of gems and all that happens between two moves: the fill, the swap and its undo, the
/// clearing of matches with a Blender left at each crossing, the fall, the refill, chains, the combo
/// counter and the shuffle when no move is left. Cells are (x, y), x from the left and y from the bottom.
class Board : public Utilities::Singletonscript<Board> {
public:
    int _width = 6, _height = 6;
    /// What an ordinary gem is made from.
    Template gemPrefab;

    static int width() { return instance()->_width; }
    static int height() { return instance()->_height; }
    /// [x, y]; an empty cell while a clearing is under way.
    static inline Utilities::Matrix<Ref<Item>> gemBoard;
    static int matchCounter() { return instance()->_matchCounter; }
    /// Capped at the number of combo messages.
    static void set_matchCounter(int value);
    /// When an update ends with a move available.
    static inline Event<> EndUpdatingBoard;

    /// Cells are a unit apart, and the board is centred on the origin.
    static Vec3 GetWorldPosition(IVec2 cell);
    static Item* GetGem(int x, int y);
    static Item* GetGem(IVec2 cell) { return GetGem(cell.x, cell.y); }

    /// Returns when the last row will have landed.
    float CreateBoard();
    /// Gives the gem the data unless it is made from its own template.
    Item& CreateGem(int x, int y, const GemData& data, Vec3 at, float delay, float& creating,
                    const Template* prefab = nullptr);
    Item& CreateRandomGem(int x, int y, Vec3 at, float delay, float& creating);
    /// Throws the gems of an earlier game away.
    void RemoveAllGems();

    /// In the grid only.
    static void SwapGems(Item& from, Item& to);
    Routine IESwapGems(Ref<Item> from, Ref<Item> to);
    /// The player's move.
    static void TryMatch(Item& from, Item& to);
    static void UpdateBoard();
    /// True blocks touches and holds the hint timer back.
    static void EnableUpdateBoard(bool value);
    /// Until the board is filled, and while a move, an update or the fill runs.
    static bool is_busy();

    Routine FindChainMatches();
    Routine DestroyMatchedGems(std::vector<Match> records);
    /// With no list, the whole board without flight. Returns when the last gem is gone.
    float DestroyGems(const Matching_Information::Gems* gems, bool moveToPivot);
    Routine FallGems(std::vector<IVec2> fallPositions);
    Routine ShuffleBoard();

    // Match scans from a gem; see `Matching_Information`.
    static Match GetHorizontalMatch(Item& gem, const Item::Validator& validateGem);
    static Match GetVerticalMatch(Item& gem, const Item::Validator& validateGem);
    static Match GetCrossMatch(Item& gem, const Item::Validator& validateGem);

    /// Raised after each pass of cleared matches, with the gems that went.
    Event<const std::vector<Ref<Item>>&> cleared;

private:
    Routine IETryMatch(Ref<Item> from, Ref<Item> to);
    Routine IEUpdateBoard();

    int _matchCounter = 0;
    std::optional<RoutineId> updateBoard;
    bool filled_ = false;
};

}  // namespace games::match3
