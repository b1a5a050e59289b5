/*
 * Runs a move as a chain of routines: swap, clear, fall and refill, then further clearings until
 * the board holds no match, and last a search for moves, with a shuffle when there is none. The
 * steps wait for one another, so the grid is scanned once they are done. The static gemBoard and a
 * gem's own position describe the same cell and must change together, which Item::SetPosition
 * does. Touches stay blocked from the swap until IETryMatch has undone it or IEUpdateBoard finds a
 * move.
 */
#include "games/gridpuzzles/match3/board.hpp"

#include "games/gridpuzzles/match3/hint.hpp"
#include "games/gridpuzzles/match3/match3_manager.hpp"
#include "games/gridpuzzles/match3/touch_system.hpp"

namespace games::match3 {
namespace {

Match3Objs_Manager& manager() {
    return *Match3Objs_Manager::instance();
}

std::vector<IVec2> fall_positions_of(const std::vector<Match>& records) {
    std::vector<IVec2> positions;
    for (const Match& record : records)
        positions = Matching_Information::JoinFallPositions(positions, record->GetFallPositions());
    return positions;
}

}  // namespace

// The cap keeps matchCounter() - 1 within the combo messages: with five messages a count of 7
// becomes 5, which reads entry 4.
void Board::set_matchCounter(int value) {
    instance()->_matchCounter = std::min(value, GameData::maxCombo());
}

// With a width of 6, column 0 lies at -2.5 and column 5 at 2.5. Cells outside the grid work too,
// which lets new gems start one row above their own cell.
Vec3 Board::GetWorldPosition(IVec2 cell) {
    return {static_cast<float>(cell.x) - (static_cast<float>(width()) * 0.5f - 0.5f),
            static_cast<float>(cell.y) - (static_cast<float>(height()) * 0.5f - 0.5f), 0};
}

Item* Board::GetGem(int x, int y) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return nullptr;
    return gemBoard(x, y).get();
}

// Rows are made from the top down, and a row starts to fall when the one before it has landed. At
// a fall speed of 5 a row takes 0.2 s, so the rows start at 0, 0.2, 0.4 and so on.
float Board::CreateBoard() {
    gemBoard = Utilities::Matrix<Ref<Item>>(_width, _height);
    float delay = 0;
    for (int y = _height - 1; y >= 0; --y) {
        float rowEnd = delay;
        for (int x = 0; x < _width; ++x) {
            float creating = 0;
            Item& gem = CreateGem(x, y, GameData::RandomGem(), GetWorldPosition({x, y + 1}), delay, creating);
            // The gem is already in the grid, so its match can be scanned; it is given new kinds
            // until it completes no run with the gems placed so far.
            if (manager().preventInitialMatches) {
                while (gem.GetMatch()->isValid()) gem.SetType(GameData::RandomGem());
            }
            rowEnd = std::max(rowEnd, gem.MoveTo(GetWorldPosition({x, y}), manager().fallSpeed, delay));
        }
        delay = rowEnd;
    }
    filled_ = true;
    return delay;
}

Item& Board::CreateGem(int x, int y, const GemData& data, Vec3 at, float delay, float& creating,
                       const Template* prefab) {
    Object& made = instantiate(prefab ? *prefab : gemPrefab, at, no_rotation, &object());
    Item& gem = made.get<Item>();
    gem.SetPosition({x, y});
    if (!prefab) gem.SetType(data);
    creating = gem.Creating(delay);
    return gem;
}

Item& Board::CreateRandomGem(int x, int y, Vec3 at, float delay, float& creating) {
    return CreateGem(x, y, GameData::RandomGem(), at, delay, creating);
}

// Routines stop before the gems are destroyed, so that none resumes on a gem that is gone.
// Clearing filled_ keeps is_busy() true until CreateBoard has run.
void Board::RemoveAllGems() {
    if (updateBoard) stop(*updateBoard);
    updateBoard.reset();
    stop_routines();
    for (Item* gem : object().find_below<Item>()) destroy(gem->object());
    gemBoard = Utilities::Matrix<Ref<Item>>(_width, _height);
    filled_ = false;
}

void Board::SwapGems(Item& from, Item& to) {
    const IVec2 from_cell = from.position;
    from.SetPosition(to.position);
    to.SetPosition(from_cell);
}

// Both gems move at once, and the grid changes when the slower one has arrived, so a caller must
// wait for this before it scans for matches. Running it again with the same gems undoes the swap.
Routine Board::IESwapGems(Ref<Item> from, Ref<Item> to) {
    const float a = from->MoveTo(GetWorldPosition(to->position), manager().swapSpeed, 0);
    const float b = to->MoveTo(GetWorldPosition(from->position), manager().swapSpeed, 0);
    co_await seconds(std::max(a, b));
    SwapGems(*from, *to);
}

void Board::TryMatch(Item& from, Item& to) {
    Board& board = *instance();
    board.start(board.IETryMatch(from, to));
}

Routine Board::IETryMatch(Ref<Item> from, Ref<Item> to) {
    EnableUpdateBoard(true);
    const RoutineId there = start(IESwapGems(from, to));
    co_await there;
    const Match mFrom = from->GetMatch(), mTo = to->GetMatch();
    if (!mFrom->isValid() && !mTo->isValid()) {
        const RoutineId back = start(IESwapGems(from, to));
        co_await back;
        EnableUpdateBoard(false);
        co_return;
    }
    Hint::StopCurrentHint();
    Hint::StopHinting();
    std::vector<Match> records{mFrom, mTo};
    // A Blender's match carries those of the Blenders it set off in specialMatches; here they
    // become records of their own.
    if (from->type() == GemType::Special)
        records.insert(records.end(), mFrom->specialMatches.begin(), mFrom->specialMatches.end());
    if (to->type() == GemType::Special)
        records.insert(records.end(), mTo->specialMatches.begin(), mTo->specialMatches.end());
    std::vector<IVec2> fallPositions;
    // The loop walks a copy because invalid records are erased from the original, such as the side
    // of the swap that matched nothing.
    for (const Match& record : std::vector(records)) {
        if (record->isValid()) {
            fallPositions =
                Matching_Information::JoinFallPositions(fallPositions, record->GetFallPositions());
            log_info("isvalid");
        } else {
            std::erase(records, record);
            log_info("notvalid");
        }
    }
    const RoutineId clearing = start(DestroyMatchedGems(records));
    co_await clearing;
    const RoutineId falling = start(FallGems(fallPositions));
    co_await falling;
    UpdateBoard();
}

void Board::UpdateBoard() {
    Board& board = *instance();
    if (board.updateBoard) board.stop(*board.updateBoard);
    board.updateBoard = board.start(board.IEUpdateBoard());
}

Routine Board::IEUpdateBoard() {
    EnableUpdateBoard(true);
    const RoutineId chains = start(FindChainMatches());
    co_await chains;
    Hint::FindHints();
    if (Hint::hasHints()) {
        EnableUpdateBoard(false);
        // The count is cleared here and not between passes, so a move's own matches and the chains
        // after it build one combo.
        set_matchCounter(0);
        Hint::StartHinting();
        // Blenders use this to forget their marks, which the scans for hints leave as well.
        if (EndUpdatingBoard.has_handlers()) EndUpdatingBoard.raise();
        updateBoard.reset();
        co_return;
    }
    // ShuffleBoard ends in UpdateBoard, which stops this routine and starts another, so shuffles
    // repeat until a move exists and touches stay blocked meanwhile.
    const RoutineId shuffling = start(ShuffleBoard());
    co_await shuffling;
}

void Board::EnableUpdateBoard(bool value) {
    TouchSystem::cancel = value;
    Hint::paused = value;
}

bool Board::is_busy() {
    return TouchSystem::cancel || !instance()->filled_;
}

Routine Board::FindChainMatches() {
    std::vector<Ref<Item>> gems = Utilities::Mixed::GetList(gemBoard);
    std::vector<Match> found;
    while (!gems.empty()) {
        const Ref<Item> gem = gems.front();
        gems.erase(gems.begin());
        // A Blender accepts any ordinary gem, so scanning it here would set it off without a swap.
        if (!gem || gem->type() == GemType::Special) continue;
        Match match = gem->GetMatch();
        if (!match->isValid()) continue;
        for (const Ref<Item>& taken : match->matches()) std::erase(gems, taken);
        const auto same_kind = std::ranges::find_if(found, [&match](const Match& earlier) {
            return earlier->pivot()->type() == match->pivot()->type();
        });
        if (same_kind == found.end() ||
            !Matching_Information::JoinCrossedMatches(*same_kind, match)->isValid())
            found.push_back(match);
    }
    if (found.empty()) co_return;
    const std::vector<IVec2> fallPositions = fall_positions_of(found);
    const RoutineId clearing = start(DestroyMatchedGems(found));
    co_await clearing;
    const RoutineId falling = start(FallGems(fallPositions));
    co_await falling;
    const RoutineId again = start(FindChainMatches());
    co_await again;
}

Routine Board::DestroyMatchedGems(std::vector<Match> records) {
    int points = 0;
    float longest = 0;
    std::vector<Ref<Item>> gone;
    for (const Match& record : records) {
        Item* pivot = record->pivot();
        const bool pivot_is_special = pivot && pivot->type() == GemType::Special;
        const IVec2 pivot_cell = pivot ? pivot->position : IVec2{};
        const auto gems = record->matches();
        gone.insert(gone.end(), gems.begin(), gems.end());
        float t = DestroyGems(&gems, pivot != nullptr);
        // A Blender's own cross leaves no new Blender. The new one must be made after DestroyGems,
        // which skips a pivot whose cell already holds another gem.
        if (record->type == Cross && pivot && !pivot_is_special) {
            if (const Template* blender = GameData::GetSpecialGem("Blender")) {
                float creating = 0;
                static const GemData no_entry{.type = GemType::Special};
                const GemData* entry = GameData::GemOfType(GemType::Special);
                Item& special = CreateGem(pivot_cell.x, pivot_cell.y, entry ? *entry : no_entry,
                                          GetWorldPosition(pivot_cell + IVec2{0, 1}), 0, creating, blender);
                special.MoveTo(GetWorldPosition(pivot_cell), manager().fallSpeed, 0);
                t += creating;
            }
        }
        longest = std::max(longest, t);
        set_matchCounter(matchCounter() + 1);
        if (pivot_is_special) set_matchCounter(5);
        points += record->GetScore();
    }
    // The count reached at the end of the pass multiplies all of its points: two records of 30,
    // starting from a count of 0, give (30 + 30) * 2 = 120.
    Match3Objs_Manager::set_score(Match3Objs_Manager::score() + points * matchCounter());
    const std::string& message = GameData::GetComboMessage(matchCounter() - 1);
    Match3Objs_Manager::ShowMsg(message);
    Match3Objs_Manager::PlaySfx(GameData::GetAudioClip("match"), 1);
    cleared.raise(gone);
    // The cleared gems are already out of the grid, so the fall can start while they are still
    // vanishing.
    co_await seconds(longest * 0.5f);
}

float Board::DestroyGems(const Matching_Information::Gems* gems, bool moveToPivot) {
    const Matching_Information::Gems whole =
        gems ? Matching_Information::Gems{} : Utilities::Mixed::GetList(gemBoard);
    const Matching_Information::Gems& list = gems ? *gems : whole;
    const bool flies = gems && moveToPivot && !list.empty();
    const Vec3 target = flies ? GetWorldPosition(list.front()->position) : Vec3{};
    float running = 0;
    for (const Ref<Item>& gem : list) {
        // A gem that two records hold is cleared once.
        if (!gem || gemBoard(gem->position.x, gem->position.y) != gem) continue;
        gemBoard(gem->position.x, gem->position.y) = nullptr;
        float t = gem->Matched(0);
        if (flies) t = std::max(t, gem->MoveTo(target, manager().fallSpeed, 0));
        // The longest time so far also sets when this gem goes, so none goes before an earlier one
        // in the list: times of 0.3, 0.2 and 0.5 destroy at 0.3, 0.3 and 0.5.
        running = std::max(running, t);
        destroy_after(gem->object(), running);
    }
    return running;
}

// An entry names a column and the row to start from. With a height of 6, a start at row 1 and rows
// 1 and 2 empty, the gems of rows 3, 4 and 5 drop to 1, 2 and 3, and the refill fills row 5, then
// row 4. Writing at or below the row being read leaves the unread rows intact.
Routine Board::FallGems(std::vector<IVec2> fallPositions) {
    float longest = 0;
    const float fallSpeed = manager().fallSpeed;
    for (const IVec2 start_cell : fallPositions) {
        const int x = start_cell.x;
        int empty = 0;
        for (int i = start_cell.y; i < _height; ++i) {
            if (Item* gem = GetGem(x, i)) {
                longest = std::max(longest, gem->MoveTo(GetWorldPosition({x, i - empty}), fallSpeed, 0));
                gem->SetPosition({x, i - empty});
            } else {
                ++empty;
            }
        }
        // The cells the gems left are rewritten by the gems above or by the refill.
        float delay = 0;
        for (int k = 1; k <= empty; ++k) {
            const int row = _height - k;
            float creating = 0;
            Item& gem = CreateRandomGem(x, row, GetWorldPosition({x, row + 1}), delay, creating);
            delay = gem.MoveTo(GetWorldPosition({x, row}), fallSpeed, delay);
            longest = std::max(longest, delay);
        }
    }
    co_await seconds(longest);
}

Routine Board::ShuffleBoard() {
    co_await seconds(0.25f);
    Utilities::Mixed::ShuffleMatrix(gemBoard);
    float longest = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            Item* gem = GetGem(x, y);
            if (!gem) continue;
            // The shuffle moved the references in the grid alone; this brings the gem's own cell
            // back in line with it.
            gem->SetPosition({x, y});
            const Vec3 cell = GetWorldPosition({x, y});
            const float distance = glm::distance(gem->object().position(), cell);
            // Every gem that moves arrives after 4 / fallSpeed; one already in its cell takes no time.
            if (distance == 0) continue;
            longest = std::max(longest, gem->MoveTo(cell, manager().fallSpeed * distance * 0.25f, 0));
        }
    }
    co_await seconds(longest);
    UpdateBoard();
    // A hint shown before the shuffle points at gems that now stand elsewhere.
    Hint::StopCurrentHint();
}

}  // namespace games::match3
