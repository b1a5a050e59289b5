/*
 * Checks the pile game by opening it in a running app and either tapping pieces or seating them
 * straight into the slots. Pieces are found by name, the tag of their kind followed by a number,
 * and several tests first clear away those they do not need, so that neighbours cannot interfere.
 * Results are read from the manager and the pieces after waits fitted to the game's delays. The
 * last test measures the view on three screen shapes.
 */
#include "games/boardpuzzles/pairpile/match_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::pairpile {
namespace {

class PairPile : public support::AppTest {
protected:
    explicit PairPile(playtest::DriverDef def = {}) : AppTest(std::move(def)) {}
    D3MatchingGameManager& open() {
        app->open(60);
        app->wait(3);
        return *D3MatchingGameManager::instance;
    }
    // The piece must still be in the pile: find gives null for a missing one, and the result is
    // dereferenced.
    static Object& piece(std::string_view name) { return *D3MatchingGameManager::instance->obj->find(name); }
    static MoveController& mover(std::string_view name) { return piece(name).get<MoveController>(); }
    /// Sets a piece down in a slot, as its flight would.
    static void seat(Object& piece, Ref<Object>& slot_link, const Object& slot) {
        piece.set_position(slot.position());
        // Kinematic, so that it neither falls nor is pushed out of the slot.
        piece.get<Body>().is_kinematic = true;
        slot_link = piece;
    }
    /// Leaves only these pieces in the pile.
    void keep_only(D3MatchingGameManager& game, const std::set<std::string>& names) {
        for (Object* other : game.obj->children()) {
            if (!names.contains(other->name)) destroy(Ref<Object>(other));
        }
        // The frame lets the removals take effect before the test goes on with what is left.
        app->run_frame();
    }
    static int piles_on_table() {
        int count = 0;
        for (Object* child : TavelSVManager::instance->GameOnPlay->children())
            count += child->name.starts_with("Pile");
        return count;
    }
};

TEST_F(PairPile, TwoMatchesInQuickSuccessionScoreTwiceAndTheEmptyPileIsReplacedOnce) {
    D3MatchingGameManager& game = open();
    const std::string first_kind = game.obj->child(0).tag, second_kind = game.obj->child(2).tag;
    ASSERT_NE(first_kind, second_kind);
    // With four pieces left, the second match empties the pile.
    keep_only(game, {first_kind + "1", first_kind + "2", second_kind + "1", second_kind + "2"});

    seat(piece(first_kind + "1"), game.One, *game.firstpos);
    seat(piece(first_kind + "2"), game.Two, *game.secpos);
    app->wait(0.3f);
    seat(piece(second_kind + "1"), game.One, *game.firstpos);
    seat(piece(second_kind + "2"), game.Two, *game.secpos);
    // The matches begin 0.3 s apart and each scores 0.9 s after its beginning, so both points are
    // in by 1.8 s.
    app->wait(1.5f);
    EXPECT_EQ(game.score, 2);
    EXPECT_EQ(game.scoretxt->text, "2");
    // The refill begins at about 0.9 s and the new pile comes at 2.9 s. A second refill, begun by
    // the other match at 1.2 s, would have come by 3.8 s and changed the count.
    app->wait(2);
    EXPECT_EQ(game.score, 2);
    ASSERT_EQ(piles_on_table(), 1);
    EXPECT_EQ(game.obj->child_count(), 24);
}

TEST_F(PairPile, AMatchedPairMeetsInABurstAndItsKindIsShown) {
    D3MatchingGameManager& game = open();
    const std::string kind = game.obj->child(0).tag;
    // The third piece keeps the pile from running empty, which would have it replaced during the
    // checks.
    keep_only(game, {kind + "1", kind + "2", game.obj->child(2).name});
    app->wait(1);
    app->tap(piece(kind + "1"));
    app->wait(1);
    ASSERT_EQ(game.One.get(), &piece(kind + "1"));
    app->tap(piece(kind + "2"));
    ASSERT_TRUE(app->wait_until([&] { return static_cast<bool>(game.temp); }, 3)) << "no show";
    EXPECT_EQ(game.temp->tag, kind);
    EXPECT_EQ(game.obj->find(kind + "1"), nullptr);
    EXPECT_EQ(game.obj->find(kind + "2"), nullptr);
    // Long enough for the show, which lasts 0.5 s, and for the score, due 0.9 s after the match
    // began.
    app->wait(1);
    EXPECT_EQ(game.score, 1);
    EXPECT_FALSE(game.temp);
}

TEST_F(PairPile, AStrangerInSlotTwoAndATappedSlotOnePieceGoBack) {
    D3MatchingGameManager& game = open();
    const std::string kind = game.obj->child(0).tag, other = game.obj->child(2).tag;
    keep_only(game, {kind + "1", kind + "2", other + "1", other + "2"});
    app->wait(1);
    app->tap(piece(kind + "1"));
    app->wait(1);
    app->tap(piece(other + "1"));
    // Slot two's trigger sends the piece back because its tag differs from that of the piece in
    // slot one.
    ASSERT_TRUE(app->wait_until([&] { return mover(other + "1").back; }, 3));
    EXPECT_FALSE(game.Two);

    // Just past the 1.5 s of the return, at whose end gravity is switched on again.
    app->wait(1.6f);
    EXPECT_TRUE(piece(other + "1").get<Body>().uses_gravity) << "it drops again after its return";
    app->tap(piece(kind + "1"));
    app->wait(0.2f);
    EXPECT_FALSE(game.One) << "slot one is free";
    EXPECT_TRUE(mover(kind + "1").back);
    app->wait(2);
    EXPECT_FALSE(piece(kind + "1").get<Body>().is_kinematic);
    EXPECT_EQ(game.score, 0);
}

TEST_F(PairPile, APieceTakenStraightBackOutOfSlotOneFallsAgain) {
    D3MatchingGameManager& game = open();
    Object& toy = game.obj->child(0);
    keep_only(game, {toy.name});  // so that no other piece of the heap lies over it
    app->wait(1);
    app->tap(toy);
    ASSERT_TRUE(app->wait_until([&] { return toy.get<MoveController>().stay; }, 3));
    // A seated piece turns kinematic 0.5 s after it enters slot one, and this press has to cancel
    // that pending call.
    app->tap(toy);  // before it has settled in the slot
    EXPECT_TRUE(toy.get<MoveController>().back);
    // The return takes 1.5 s, which leaves a second for the fall.
    app->wait(2.5f);
    EXPECT_FALSE(toy.get<Body>().is_kinematic) << "it would hang in the air";
    EXPECT_TRUE(toy.get<Body>().uses_gravity);
    EXPECT_LT(toy.position().y, 3);
}

TEST_F(PairPile, PiecesThatShareANameNeverMatch) {
    D3MatchingGameManager& game = open();
    const std::string kind = game.obj->child(0).tag;
    keep_only(game, {kind + "1", kind + "2"});
    // Tag and name are now both the same, so the comparison of names alone stands in the way of a
    // match.
    piece(kind + "2").name = kind + "1";
    Object& first = game.obj->child(0);
    Object& second = game.obj->child(1);
    seat(first, game.One, *game.firstpos);
    seat(second, game.Two, *game.secpos);
    // Well past the 0.9 s after which a match would have scored.
    app->wait(2);
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.dest);
}

TEST_F(PairPile, AFlightStoppedByAWallFallsAndALostPieceDropsBackIn) {
    D3MatchingGameManager& game = open();
    Object& stray = game.obj->child(0);
    auto& flight = stray.get<MoveController>();
    stray.set_position({0, 0.8f, 9.6f});  // behind the far rim, which lies in its way to the slots
    flight.isMoving = true;
    stray.get<Body>().uses_gravity = false;
    ASSERT_TRUE(app->wait_until([&] { return !flight.isMoving; }, 2));
    EXPECT_TRUE(stray.get<Body>().uses_gravity);
    EXPECT_GT(stray.position().z, 7);

    Object& lost = game.obj->child(1);
    // Below the fall floor of -5, so the next frame lifts it to 7.5 while x and z stay as they
    // are.
    lost.set_position({1.5f, -6, 2});
    app->run_frame();
    EXPECT_NEAR(lost.position().y, 7.5f, 0.2f);
    EXPECT_NEAR(lost.position().x, 1.5f, 0.01f);
    EXPECT_NEAR(lost.position().z, 2, 0.01f);
}

class PairPileShape : public PairPile, public testing::WithParamInterface<IVec2> {
protected:
    PairPileShape() : PairPile({.size = GetParam()}) {}
};

TEST_P(PairPileShape, TheTrayAndSlotsStayInViewBelowTheHubsBarAndTheToysReadLarge) {
    D3MatchingGameManager& game = open();
    for (const char* part : {"Felt", "SlotTray"}) {
        // The sides are allowed one pixel of tolerance; the top and bottom are not.
        const Rect area = playtest::Driver::screen_area_of(*TavelSVManager::instance->GameOnPlay->find(part));
        EXPECT_GE(area.min.x, -1) << part;
        EXPECT_LE(area.max.x, screen().width() + 1) << part;
        EXPECT_GE(area.min.y, 0) << part;
        EXPECT_LE(area.max.y, screen().height() - kit::hub_bar_height) << part;
    }
    // On every shape a toy's bounds span about a fifth of the screen's width: on a squat screen too,
    // where the view takes in the whole depth of the tray.
    std::vector<float> widths;
    for (Object* piece : game.obj->children())
        widths.push_back(playtest::Driver::screen_area_of(*piece).size().x);
    std::ranges::sort(widths);
    // The median, so that one unusually narrow toy does not decide. With 24 pieces it is the
    // thirteenth by width, which must span more than 102.6 of 540 pixels.
    EXPECT_GT(widths[widths.size() / 2], 0.19f * screen().width());
}

// Shapes of 3:4, 9:16 and 3:7, from squat to tall.
INSTANTIATE_TEST_SUITE_P(Shapes, PairPileShape,
                         testing::Values(IVec2{540, 720}, IVec2{540, 960}, IVec2{540, 1260}));

}  // namespace
}  // namespace games::pairpile
