/*
 * Plays the game through taps on the named holes and checks the status text, the table and the
 * pegs. A depth-first search finds the winning jumps, so no solutions are written out here. The
 * last test instead measures the things around the board on three screen shapes.
 */
#include "games/boardpuzzles/pegsolitaire/peg_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::pegsolitaire {
namespace {

using Jump = PegTable::Jump;

/// Appends the jumps, last first, that leave one peg in the centre.
bool solve(const PegTable& table, std::set<PegTable>& dead_ends, std::vector<Jump>& jumps) {
    if (table.totalBallsRemaining() == 1) return table.has_peg(PegTable::centre);
    // Noted on entry, so a position reached again by another order of jumps is not searched twice.
    // Positions on the winning path are noted too, which does no harm, as the search stops at the
    // first win.
    if (!dead_ends.insert(table).second) return false;
    for (const Jump& jump : table.jumps()) {
        PegTable next = table;
        next.make(jump);
        if (!solve(next, dead_ends, jumps)) continue;
        // Added while the recursion unwinds, hence last jump first; the caller reverses the list.
        jumps.push_back(jump);
        return true;
    }
    return false;
}

struct PegSolitaire : support::AppTest {
    PegSolitaire() { app->open(57); }

    // The name matches the one given when the holes are laid, such as Hole32 for {3, 2}.
    void tap(pegCoordinates cell) { app->tap(fmt::format("Hole{}{}", cell.x, cell.y)); }
    void jump(const Jump& move) {
        tap(move.from);
        tap(move.to);
    }
    pegManager& game() { return *pegManager::instance; }
};

TEST_F(PegSolitaire, EveryPatternCanBeWonByTaps) {
    // The peg counts of the patterns, in level order.
    for (int level = 0; const int pegs : {32, 11, 6, 9, 17, 16, 24}) {
        game().startNewGame(level++);
        EXPECT_EQ(game().table.totalBallsRemaining(), pegs);
        std::set<PegTable> dead_ends;
        std::vector<Jump> jumps;
        ASSERT_TRUE(solve(game().table, dead_ends, jumps)) << pegs << " pegs";
        std::ranges::reverse(jumps);
        for (const Jump& each : jumps) jump(each);
        EXPECT_EQ(app->text("Status"), "Pegs remaining: 01\nYou Win");
    }
}

TEST_F(PegSolitaire, ARefusedJumpKeepsTheSelectionAndEndsNothing) {
    game().startNewGame(2);
    tap({3, 2});
    // All four cells are empty, so none takes over the selection: two are diagonal neighbours, {5,
    // 4} is two away both ways, and {6, 2} is three along.
    for (const pegCoordinates refused : {pegCoordinates{4, 3}, {5, 4}, {6, 2}, {2, 3}}) tap(refused);
    play("wait 4\nexpect hidden Loading\nexpect text Status Pegs remaining: 06");
    // Jumps over {4, 2} without selecting {3, 2} again, which works only if the selection was
    // kept.
    tap({5, 2});
    EXPECT_EQ(game().table.totalBallsRemaining(), 5);
}

TEST_F(PegSolitaire, ResetCancelsTheEndOfALostGame) {
    game().startNewGame(2);
    // Leaves pegs at {3, 0}, {2, 2}, {4, 2} and {3, 5}, no two of them adjacent, so no jump
    // remains.
    for (const Jump& each : {Jump{{3, 2}, {3, 0}}, Jump{{3, 3}, {3, 5}}}) jump(each);
    EXPECT_EQ(app->text("Status"), "Pegs remaining: 04\nYou lose!");
    app->tap("ResetButton");
    // A peg of the new game. Had the old reset still fired at 3 seconds, within the 4.5 waited
    // here, this peg would have been destroyed.
    const Ref<Object> peg = app->get("Peg(Clone)");
    play("wait 1.5\nexpect hidden Loading\nwait 3");
    EXPECT_TRUE(peg);
}

TEST_F(PegSolitaire, WhatLiesOnTheTableIsWhollyInViewOnEveryScreen) {
    for (const IVec2 size : {IVec2{540, 960}, IVec2{540, 720}, IVec2{540, 1260}}) {
        restart({.size = size});
        play("open 57\nwait 0.5");
        const Camera& camera = main_camera();
        const float top = screen().height() - kit::hub_bar_height;
        int placed = 0;
        for (const char* place : {"TeaPlace", "BookPlace", "PouchPlace", "DishPlace", "PencilPlace"}) {
            const Object* thing = app->find(place);
            // A thing that finds no room is left out, so one of the five may be missing.
            if (!thing) continue;
            ++placed;
            for (const MeshRenderer* part : thing->find_below<MeshRenderer>()) {
                const Bounds bounds = part->bounds();
                // The three bits of the number choose the low or high side on each axis: corner 5
                // is high x, low y, high z.
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 seen = camera.world_to_screen({corner & 1 ? bounds.max.x : bounds.min.x,
                                                              corner & 2 ? bounds.max.y : bounds.min.y,
                                                              corner & 4 ? bounds.max.z : bounds.min.z});
                    EXPECT_TRUE(seen.x >= 0 && seen.x <= screen().width() && seen.y >= 0 && seen.y <= top)
                        << place << " at " << size.x << "x" << size.y;
                }
            }
        }
        EXPECT_GE(placed, 4) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace games::pegsolitaire
