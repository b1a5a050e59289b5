/*
 * Plays the connect-the-dots game through the running app and checks levels, links and wins. The
 * fixture stores the last level won, opens the game and then either drags over the board or calls
 * UpdateInput directly on two cells. Direct links skip the pointer rules in on_frame and the win
 * check, so tests of those rules use draw or call CheckWin themselves. Most link tests open level
 * 20 with open_after(19), and their cell coordinates hold only for that level.
 */
#include "games/gridpuzzles/connectdots/gameplay_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::connectdots {
namespace {

struct ConnectDots : support::AppTest {
    /// Opens the game at the level after the stored one.
    void open_after(std::optional<int> won) {
        if (won) {
            settings().set_int("win", *won);
        } else {
            // With no stored number the game has to start at level 1, which differs from storing a
            // number that is out of range.
            settings().erase("win");
        }
        app->open(46);
        app->wait(0.2f);
    }
    static ConnctDots_GameplayManger& board() { return *ConnctDots_GameplayManger::Instance; }
    static convergence& node(IVec2 cell) { return *board().node_at(cell); }
    static void link(IVec2 from, IVec2 to) { node(from).UpdateInput(node(to)); }
    static bool linked(IVec2 a, IVec2 b) { return node(a).is_linked_to(node(b)); }
    static std::size_t links(IVec2 cell) { return node(cell).ConnectedNodes.size(); }
    // Cells are found by object name, so (1, 2) is the piece "12". That is unambiguous because no
    // board is wider than six cells. The drag gets 0.1 s per cell, since a link needs one frame to
    // pick up the start cell and a later one over its neighbour.
    void draw(const std::vector<IVec2>& path) {
        std::vector<Vec2> points;
        for (const IVec2 cell : path)
            points.push_back(app->centre_of(app->get(fmt::format("Pieces/{}{}", cell.x, cell.y))));
        app->drag(points, 0.1f * static_cast<float>(path.size()));
    }
    std::string label() const { return app->text("LevelLabel"); }
};

TEST_F(ConnectDots, EveryShippedLevelIsFilledByItsOwnPaths) {
    const auto& levels = shipped_levels().Levels;
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(level_count));
    for (int number = 1; number <= level_count; ++number) {
        const Data_Levels& level = levels[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(level.LevelName, level_name(number));
        const int side = size_step(number) + 1;
        std::set<std::pair<int, int>> covered;
        for (const Edge& edge : level.Edges) {
            EXPECT_TRUE(keeps_its_cells(edge)) << level.LevelName;
            for (std::size_t i = 0; i < edge.Points.size(); ++i) {
                const IVec2 cell = edge.Points[i];
                EXPECT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.x < side && cell.y < side) << level.LevelName;
                EXPECT_TRUE(covered.insert({cell.x, cell.y}).second) << level.LevelName << " crosses itself";
                // The first point is compared with itself and must give 0; each later one must be
                // exactly one step up, down, left or right of the point before it.
                const IVec2 step = glm::abs(cell - edge.Points[i > 0 ? i - 1 : 0]);
                EXPECT_EQ(step.x + step.y, i > 0 ? 1 : 0) << level.LevelName << " jumps";
            }
        }
        // The cells are already known to be distinct and on the board, so an equal count means
        // that none is left empty.
        EXPECT_EQ(std::ssize(covered), side * side) << level.LevelName;

        open_after(number - 1);
        ASSERT_EQ(label(), fmt::format("Level {}", number));
        for (const Edge& edge : level.Edges) draw(edge.Points);
        EXPECT_TRUE(app->wait_until([this] { return app->text("Score") == "1"; }, 1)) << level.LevelName;
        EXPECT_EQ(settings().get_int("win"), number);
    }
}

TEST_F(ConnectDots, TheLevelFollowsTheLastOneWon) {
    struct Case {
        std::optional<int> won;
        int level, side;
    };
    // Won 4 gives level 5 on a 4 x 4 board. Won 20 is the last level and wraps to 1, as do 37 and
    // -3, which are no levels at all.
    for (const auto& [won, level, side] :
         {Case{{}, 1, 2}, Case{4, 5, 4}, Case{14, 15, 6}, Case{20, 1, 2}, Case{37, 1, 2}, Case{-3, 1, 2}}) {
        open_after(won);
        EXPECT_EQ(label(), fmt::format("Level {}", level));
        EXPECT_EQ(main_camera().size, static_cast<float>(side + 2));
        EXPECT_EQ(main_camera().object().position(), (Vec3{side / 2.0f, side / 2.0f, -10}));
        EXPECT_EQ(board()._nodes.size(), static_cast<std::size_t>(side * side));
    }
}

TEST_F(ConnectDots, LinksCutWhatTheyCrossAndWhatDanglesGoes) {
    open_after(19);  // 6 x 6: dots of colour 1 at (1, 1) and (5, 1), of colour 0 at (1, 0)
    link({1, 1}, {1, 2});
    EXPECT_EQ(node({1, 2}).colorId, 1);
    EXPECT_TRUE(node({1, 1})._rightEdge->is_active() || node({1, 1})._topEdge->is_active());
    link({1, 2}, {2, 2});
    link({2, 2}, {1, 2});  // back over the last link
    EXPECT_EQ(links({2, 2}), 0u);
    EXPECT_TRUE(linked({1, 1}, {1, 2}));

    link({1, 2}, {2, 2});
    link({2, 2}, {3, 2});
    // UpdateInput cuts the dot from (1, 2), and DeleteNode then clears the chain through (2, 2) to
    // (3, 2), because none of it reaches a dot any more.
    link({1, 1}, {2, 1});  // a dot that starts again loses its old path
    EXPECT_EQ(links({1, 2}) + links({2, 2}) + links({3, 2}), 0u);
    EXPECT_TRUE(linked({1, 1}, {2, 1}));

    // Colour 0 runs from its dot at (4, 4) through (3, 3) and on to (4, 2).
    for (const auto& [from, to] :
         {std::pair{IVec2{4, 4}, IVec2{3, 4}}, {{3, 4}, {3, 3}}, {{3, 3}, {3, 2}}, {{3, 2}, {4, 2}}})
        link(from, to);
    // The last of these links enters (3, 3), which has two links of colour 0. Both are cut: (3, 4)
    // still reaches the dot at (4, 4), while (3, 2) and (4, 2) reach none.
    for (const auto& [from, to] : {std::pair{IVec2{2, 1}, IVec2{2, 2}}, {{2, 2}, {2, 3}}, {{2, 3}, {3, 3}}})
        link(from, to);
    EXPECT_TRUE(linked({2, 3}, {3, 3})) << "colour 1 takes over the cell that colour 0 ran through";
    EXPECT_EQ(node({3, 3}).colorId, 1);
    EXPECT_TRUE(linked({4, 4}, {3, 4})) << "the piece that still reaches its dot stays";
    EXPECT_EQ(links({3, 2}) + links({4, 2}), 0u) << "the piece cut off from its dots goes";
}

TEST_F(ConnectDots, APathThatFoldsBackOnItselfLosesTheCell) {
    open_after(19);
    // With the last link (2, 1) touches (1, 1), (2, 2) and (3, 1). Three sides are one too many,
    // so it loses both of its links, and the path ends at (2, 2) again.
    for (const auto& [from, to] :
         {std::pair{IVec2{1, 1}, IVec2{1, 2}}, {{1, 2}, {2, 2}}, {{2, 2}, {2, 1}}, {{2, 1}, {3, 1}}})
        link(from, to);
    EXPECT_EQ(links({2, 1}) + links({3, 1}), 0u);
    EXPECT_TRUE(linked({1, 2}, {2, 2}));
}

TEST_F(ConnectDots, ADragStopsAtADotOfAnotherColour) {
    open_after(19);
    // The refusal sits in on_frame, so this has to be a real drag; link would go round it.
    draw({{1, 1}, {1, 0}});
    EXPECT_EQ(links({1, 1}), 0u);
    draw({{1, 1}, {2, 1}, {2, 0}});
    EXPECT_TRUE(linked({2, 1}, {2, 0}));
}

TEST_F(ConnectDots, ASolvedLevelIsWonOnceAndMakesWayForTheNext) {
    open_after(19);
    for (const Edge& edge : board().CurrentLevelData.Edges) draw(edge.Points);
    EXPECT_EQ(app->text("Score"), "1");
    for (const Ref<convergence>& each : board()._nodes) EXPECT_TRUE(each->_highLight->is_active());
    const std::vector<IVec2>& last = board().CurrentLevelData.Edges.back().Points;
    link(last.back(), last[last.size() - 2]);  // undone and done again before the level goes
    link(last[last.size() - 2], last.back());
    board().CheckWin();
    // The level object goes 2.5 s after the win and the next one is made about 0.1 s later, so 3 s
    // covers both.
    app->wait(3);
    EXPECT_EQ(app->text("Score"), "1");
    EXPECT_EQ(settings().get_int("win"), 20);
    EXPECT_EQ(label(), "Level 1");
    // The old level object must be gone, or two boards would take the same touches.
    EXPECT_EQ(world().root().find_below<ConnctDots_GameplayManger>().size(), 1u);
}

}  // namespace
}  // namespace games::connectdots
