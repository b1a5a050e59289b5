/*
 * Checks the rules by themselves first, with level text and Cells boards, and then the same rules
 * in the running game. The BubbleShooter fixture opens the game for each of its tests; lay swaps
 * the bubbles on the grid, and a test can then set the loaded bubble's type and call ParkBubble
 * directly, which skips the flight. Level number and random history are statics, so tests that
 * depend on them set them first. The last test reads the shipped levels and has the generator's
 * player play each one.
 */
#include "games/gridpuzzles/bubbleshooter/bubble_manager.hpp"
#include "tests/support/app_test.hpp"
#include "tools/generators/bubbleshooter_player.hpp"

#include <regex>

namespace games::bubbleshooter {
namespace {

using Type = BubbleType;
using testing::ElementsAre;

constexpr int game_number = 53, level_total = 2435;

// Gives a row with its padding dashes, so the expected texts are always eight characters long.
std::string row_text(const LevelData& level, int row) {
    return {level.data[static_cast<std::size_t>(row)].begin(),
            level.data[static_cast<std::size_t>(row)].end()};
}

// Each line gets its own break, so text added after lines(10) begins on the eleventh line.
std::string lines(int count, std::string_view line = "0 1") {
    std::string text;
    for (int i = 0; i < count; ++i) text += fmt::format("{}\n", line);
    return text;
}

TEST(BubbleShooterLevels, WholeLevelsAreKeptAndSeparatorsSkipped) {
    // A level takes ten lines and the next line separates it from the one after: 21 lines are 10 +
    // 1 + 10. With 25, the four left over make no level, and neither do nine alone.
    EXPECT_EQ(parse_levels(lines(21)).size(), 2u);
    EXPECT_EQ(parse_levels(lines(25)).size(), 2u);
    EXPECT_EQ(parse_levels(lines(9)).size(), 0u);
    // The separator is never read as a row, and the last line needs no line break.
    const std::string text = lines(10, "7") + "0 1 2 3 4 5 6 7\n" + lines(9, "-") + "5";
    const auto levels = parse_levels(text);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(row_text(levels[1], 0), "--------");
    EXPECT_EQ(row_text(levels[1], 9), "5-------");
    // The text has ten rows to a level but the data has fifteen; rows that the text does not reach
    // are filled with dashes.
    EXPECT_EQ(row_text(levels[1], 14), "--------");
}

TEST(BubbleShooterLevels, LinesLoseTheirBlanksButKeepInnerTabs) {
    // Ten lines and a separator. Spaces vanish everywhere and tabs at the ends, so the third line
    // is one cell while the fourth keeps its inner tab as a cell between 4 and 5.
    std::string text = "0 1 2 3\n  - 7 - \n\t4\t\n4\t5\n     \n" + lines(5, "") + "\n";
    const auto crlf = std::regex_replace(text, std::regex("\n"), "\r\n");
    for (const std::string& each : {text, crlf}) {
        const auto levels = parse_levels(each);
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(row_text(levels[0], 0), "0123----");
        EXPECT_EQ(row_text(levels[0], 1), "-7------");
        EXPECT_EQ(row_text(levels[0], 2), "4-------");
        EXPECT_EQ(row_text(levels[0], 3), "4\t5-----");
        EXPECT_EQ(row_text(levels[0], 4), "--------");
    }
    // The kept tab is a bubble without a colour and not a gap, since '-' alone marks an empty cell
    // when a level is loaded.
    EXPECT_EQ(CharToType('\t'), Type::None);
    EXPECT_EQ(CharToType('0'), Type::C1);
    EXPECT_EQ(CharToType('7'), Type::C8);
}

TEST(BubbleShooterLevels, ALineOfMoreThanEightCellsIsCutAndLogged) {
    // The watch is set up before the parsing so that it can catch the message.
    const support::LogWatch log;
    const auto levels = parse_levels("0 1 2 3 4 5 6 7 0 1\n" + lines(10, ""));
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(row_text(levels[0], 0), "01234567");
    EXPECT_TRUE(log.contains("has 10 cells"));
}

TEST(BubbleShooterLevels, TheReaderSplitsAtEveryKindOfLineEnd) {
    // A carriage return with a line feed is one line end, while two carriage returns are two, with
    // an empty line between them.
    ReadString reader("a\r\nb");
    EXPECT_EQ(reader.ReadLine(), "a");
    EXPECT_EQ(reader.ReadLine(), "b");
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
    ReadString doubled("a\r\rb");
    EXPECT_EQ(doubled.ReadLine(), "a");
    EXPECT_EQ(doubled.ReadLine(), "");
    EXPECT_EQ(doubled.ReadLine(), "b");

    ReadString chars("xyz");
    std::array<char, 4> buffer{};
    // Peek leaves the character in place, so the Read after it returns the same 'x'.
    EXPECT_EQ(chars.Peek(), 'x');
    EXPECT_EQ(chars.Read(), 'x');
    // Offset 2 and count 3 need five places in a buffer of four. The refused reads take nothing
    // from the text: "yz" is still there for the next one.
    EXPECT_THROW(chars.Read(buffer, 2, 3), std::invalid_argument);
    EXPECT_THROW(chars.Read(buffer, -1, 1), std::out_of_range);
    // Three characters are asked for and two remain, so the result is the number actually read.
    EXPECT_EQ(chars.Read(buffer, 1, 3), 2);
    EXPECT_EQ(std::string(buffer.data() + 1, 2), "yz");
    EXPECT_EQ(chars.Read(), -1);
    chars.Close();
    // Reading after Close is an error, unlike reading at the end, which gives -1 or no line.
    EXPECT_THROW(chars.ReadLine(), std::logic_error);
    EXPECT_THROW(chars.ReadToEnd(), std::logic_error);
}

TEST(BubbleShooterGrid, CellsAndPointsMapBothWays) {
    const WHRectangle board = board_rectangle();
    EXPECT_FLOAT_EQ(board.left(), -216);
    EXPECT_NEAR(board.bottom(), -354.3576f, 1e-3f);
    // The radius is 27, so eight bubbles of 54 span 432 and the first centre is at -216 + 27 =
    // -189. Odd rows are shifted right by one radius, to -162, and rows are 27 times the root of 3
    // apart, about 46.77.
    for (const auto& [cell, x, y] : {std::tuple{Index{0, 0}, -189.0f, 327.3576f},
                                     {Index{1, 0}, -162.0f, 280.5922f},
                                     {Index{14, 7}, 189.0f, -327.3575f}}) {
        const Vec3 at = IndxPosition::IndexToPosition(board, cell, -1);
        EXPECT_NEAR(at.x, x, 1e-3f);
        EXPECT_NEAR(at.y, y, 1e-3f);
    }
    for (int row = 0; row < rows; ++row) {
        // The shift leaves odd rows room for seven bubbles, so their column 7 is not a cell.
        for (int col = 0; col < cols - row % 2; ++col) {
            const Vec2 centre(IndxPosition::IndexToPosition(board, {row, col}, 0));
            EXPECT_EQ(IndxPosition::PositionToIndex(board, centre), (Index{row, col}));
        }
    }
    // Off the sides: column 0, a column past the end on an even row, never column 7 on an odd one.
    EXPECT_EQ(IndxPosition::PositionToIndex(board, {-300, 327}), (Index{0, 0}));
    // (300 + 216) / 54 is 9.56, so the column is 9. It is not held to the board, and callers have
    // to check it.
    EXPECT_EQ(IndxPosition::PositionToIndex(board, {300, 327}).col, 9);
    // On the odd row (216 + 216 - 27) / 54 is 7.5, which would be column 7 and is held to 6.
    EXPECT_EQ(IndxPosition::PositionToIndex(board, {216, 280.6f}), (Index{1, 6}));
    // The neighbours come unfiltered, with rows and columns of -1 among them. An even row touches
    // its own column and the one before it in the rows above and below; an odd row touches its own
    // and the one after.
    EXPECT_THAT(IndxPosition::GetNeighbours({0, 0}), ElementsAre(Index{-1, -1}, Index{-1, 0}, Index{0, -1},
                                                                 Index{0, 1}, Index{1, -1}, Index{1, 0}));
    EXPECT_THAT(IndxPosition::GetNeighbours({1, 3}),
                ElementsAre(Index{0, 3}, Index{0, 4}, Index{1, 2}, Index{1, 4}, Index{2, 3}, Index{2, 4}));
}

/// A board drawn as rows of text: digits are colours, '*' a bubble of no colour.
Cells board_of(std::initializer_list<std::string_view> drawn) {
    Cells cells;
    int row = 0;
    for (const std::string_view line : drawn) {
        for (int col = 0; col < std::ssize(line); ++col) {
            const char ch = line[static_cast<std::size_t>(col)];
            if (ch != '-') cells.put({row, col}, ch == '*' ? Type::None : CharToType(ch));
        }
        ++row;
    }
    return cells;
}

TEST(BubbleShooterChains, GroupsOfOneColourAndWhatHangsFromRowZero) {
    // The bubble at (2, 2) hangs from (1, 1) and (1, 2). The one at (3, 3) would need (2, 3) or
    // (2, 4), and both are empty.
    const Cells cells = board_of({"0012----", "0*1-----", "--1-----", "---1----"});
    EXPECT_THAT(chain_at(cells, {0, 0}, Type::C1), ElementsAre(Index{0, 0}, Index{0, 1}, Index{1, 0}));
    EXPECT_EQ(chain_at(cells, {1, 1}, Type::None).size(), 1u);
    EXPECT_EQ(chain_at(cells, {0, 3}, Type::C3).size(), 1u);
    // Through other colours and a colourless bubble everything still hangs; alone, (3, 3) falls.
    EXPECT_THAT(unlinked(cells), ElementsAre(Index{3, 3}));
    // The types come in the order in which they are first met, row by row, and None counts as one
    // of them.
    EXPECT_EQ(cells.unique_types(), (std::vector{Type::C1, Type::C2, Type::C3, Type::None}));
    EXPECT_EQ(cells.max_row(), 3);
    EXPECT_EQ(Cells{}.max_row(), -1);
}

TEST(BubbleShooterFlight, AShotBouncesOffTheWallAndParksAtTheCeiling) {
    const WHRectangle board = board_rectangle();
    const Cells empty;
    Vec2 at{0, generators::bubbleshooter::launcher_y}, direction = direction_at(35);
    std::vector<int> rebounds;
    Flight step;
    // Position and direction from one step are the input of the next, as in the game's frames. The
    // final step ends the loop before its rebounds are recorded.
    while (!(step = flight_step(empty, board, 80, 0.82f, at, direction, 0)).final) {
        rebounds.push_back(step.rebounds);
        // Each step covers 80 * cos 35, about 65.5 units sideways, so the third would reach 196.6.
        // The shot is held at 216 - 27 = 189 and its angle mirrored, 180 - 35 = 145.
        if (rebounds.size() == 3) {
            EXPECT_FLOAT_EQ(step.at.x, 189);
            EXPECT_NEAR(to_degrees(std::atan2(step.direction.y, step.direction.x)), 145, 1e-3f);
        }
        at = step.at;
        direction = step.direction;
    }
    EXPECT_THAT(std::vector(rebounds.begin(), rebounds.begin() + 3), ElementsAre(0, 0, 1));
    // At the ceiling the centre stops one radius below the top edge, which is row 0.
    EXPECT_NEAR(step.at.y, board.top() - radius, 1e-3f);
    EXPECT_EQ(IndxPosition::PositionToIndex(board, step.at).row, 0);
}

TEST(BubbleShooterFlight, AShotThatStopsOverABubbleTakesTheNearestFreeCell) {
    const WHRectangle board = board_rectangle();
    const Cells cells = board_of({"00000000", "0000000-"});
    const Vec2 over_bubble(IndxPosition::IndexToPosition(board, {1, 2}, 0));
    // (2, 2) and (2, 3) are equally near, and the lower column is taken.
    EXPECT_EQ(parking_cell(cells, board, over_bubble, 0), (Index{2, 2}));
    // The point maps to column 9, off the grid. (1, 7) is empty but is no cell of an odd row, so
    // the nearest free one is (2, 7).
    EXPECT_EQ(parking_cell(cells, board, {300, 327}, 0), (Index{2, 7}));
    // The board ends at about -354.4, and a point below it gets no cell even with plenty free.
    EXPECT_EQ(parking_cell(cells, board, {0, -360}, 0), std::nullopt);
    Cells full;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) full.put({row, col}, Type::C1);
    EXPECT_EQ(parking_cell(full, board, over_bubble, 0), std::nullopt);
}

class BubbleShooter : public support::AppTest {
protected:
    BubbleShooter() { app->open(game_number); }
    // Looked up at each call, because a restart makes a new manager and a kept reference would be
    // to the old one.
    static BubbleManager& field() { return *BubbleManager::istance; }
    static managerBS& game() { return *managerBS::instance; }
    /// Replaces the board with rows of digits.
    void lay(std::initializer_list<std::string_view> drawn) {
        // The old bubbles must go first, since Set would just overwrite their references and leave
        // the objects on the screen. The launcher's two bubbles are not changed.
        field().grid().Reset();
        int row = 0;
        for (const std::string_view line : drawn) {
            for (int col = 0; col < std::ssize(line); ++col) {
                const char ch = line[static_cast<std::size_t>(col)];
                if (ch == '-') continue;
                field().grid().Set(
                    row, col,
                    field().GetOneBubbleAtPosition(
                        IndxPosition::IndexToPosition(field().board(), {row, col}, -1), CharToType(ch)));
            }
            ++row;
        }
    }
    void restart_at(int level) {
        managerBS::levelSelect = level;
        field().button_restart();
        // Gives the rebuilt playfield time to start and load its level before the test looks at
        // it.
        play("wait 0.1");
    }
};

TEST_F(BubbleShooter, WinningTheLastLevelGoesRoundToTheFirst) {
    // Levels count from 0 and the label from 1, so index 2434 shows as 2435.
    restart_at(level_total - 1);
    EXPECT_EQ(app->text("Level"), "2435");
    field().grid().Reset();
    field().RemoveBubbles({}, BubbleManager::RemoveType::ChainRemoval);
    play("wait 0.05");
    // Called by hand, because on_frame reaches WinOrLose only while a shot is in flight.
    field().WinOrLose();
    EXPECT_TRUE(log.contains("win game"));
    // The number stays one past the end until the next load brings it back to 0.
    EXPECT_EQ(managerBS::levelSelect, level_total);
    // Just longer than the 3.5 seconds between a win and the restart.
    play("wait 3.6");
    EXPECT_EQ(app->text("Level"), "1");
    EXPECT_EQ(managerBS::levelSelect, 0);
}

TEST_F(BubbleShooter, WithNoBubbleLoadedSwapAndFireDoNothing) {
    field().grid().Reset();
    // With an empty grid this loads nothing new, and the bubbles already in the launcher stay.
    field().LoadShooterBubble();
    field().WinOrLose();
    play("wait 0.1");
    const auto* loaded = field().loaded();
    ASSERT_NE(loaded, nullptr);
    destroy(field().loaded()->object());
    destroy(field().preview()->object());
    // Lets the destroyed bubbles go, so that the launcher's references are empty. All the waits
    // together stay well short of the restart, which would load new ones.
    play("wait 0.05");
    field().ChangeBubble();
    field().StartFire();
    EXPECT_FALSE(field().is_fired());
}

TEST_F(BubbleShooter, ARandomBubbleWithNoColourOnTheBoardStillGetsOne) {
    field().grid().Reset();
    play("wait 0.05");
    // The empty grid offers no colours, so this takes the second fallback, GetRandomColor.
    const BubbleController& bubble = field().GetOneBubbleAtPosition({}, Type::None);
    EXPECT_NE(bubble.type(), Type::None);
}

TEST_F(BubbleShooter, RandomColoursNeverComeThreeTimesRunning) {
    // Setting the history by hand makes the result certain: after C2 twice, C2 is drawn again
    // until C5 comes.
    BubbleController::_last1 = BubbleController::_last2 = Type::C2;
    EXPECT_EQ(BubbleController::GetRandomColorFromList({Type::C2, Type::C5}), Type::C5);
    BubbleController::_last1 = BubbleController::_last2 = Type::C3;
    // A single colour may repeat without end, as there is nothing else to choose.
    EXPECT_EQ(BubbleController::GetRandomColorFromList({Type::C3}), Type::C3);
    EXPECT_EQ(BubbleController::GetRandomColorFromList({}), Type::None);
    std::vector<Type> picks;
    for (int i = 0; i < 300; ++i)
        picks.push_back(BubbleController::GetRandomColorFromList({Type::C1, Type::C4}));
    for (std::size_t i = 2; i < picks.size(); ++i)
        EXPECT_FALSE(picks[i] == picks[i - 1] && picks[i] == picks[i - 2]) << i;
}

TEST_F(BubbleShooter, TheBottomBandNeitherAimsNorFires) {
    const int before = field().grid().Count();
    // The band is a fifth of the screen's width high: 216 of 1080 pixels.
    app->tap({900, 200});
    play("wait 0.3");
    EXPECT_EQ(field().grid().Count(), before);
    EXPECT_FLOAT_EQ(field().shooting_angle(), 90);
    // Just above it, which is below the launcher, the shot goes along the aim that it had.
    app->tap({1000, 230});
    play("wait 0.5");
    // A parked shot adds one bubble or, by bursting three or more with itself among them, leaves
    // at least two fewer, so the count cannot stay the same.
    EXPECT_NE(field().grid().Count(), before);
    EXPECT_FLOAT_EQ(field().shooting_angle(), 90);
}

TEST_F(BubbleShooter, TheRowOnTheBandsTopEdgeIsInTheBandAtEveryShape) {
    struct Case {
        IVec2 size;
        int row_from_top;
        bool fires;
    };
    // A fifth of the width: on 1080 x 1920 the band's top edge is row 1704, 216 pixels above the bottom.
    for (const Case& each : {Case{{1080, 1920}, 1704, false}, Case{{1080, 1920}, 1703, true},
                             Case{{540, 960}, 852, false}, Case{{540, 960}, 851, true}}) {
        SCOPED_TRACE(fmt::format("row {} of {}", each.row_from_top, each.size.y));
        restart({.size = each.size});
        app->open(game_number);
        app->wait(0.5f);
        // The tap takes shares of the screen. Row 1704 of 1920 and row 852 of 960 are both 0.8875,
        // the edge at either size.
        play(fmt::format("tap 0.93 {}", each.row_from_top / static_cast<double>(each.size.y)));
        // The short limit serves both cases: a shot shows within it, and a tap in the band has to
        // let it run out.
        EXPECT_EQ(app->wait_until([] { return field().is_fired(); }, 0.3f), each.fires);
    }
}

TEST_F(BubbleShooter, AFingerOnTheLaunchersLevelFiresAtEveryShape) {
    // Each button's width as a share of the cabinet's, kept from the first screen shape to compare
    // the others with.
    std::map<std::string, float> shares;
    for (const IVec2 size : {IVec2{540, 720}, IVec2{540, 960}, IVec2{540, 1260}}) {
        SCOPED_TRACE(size.y);
        restart({.size = size});
        app->open(game_number);
        app->wait(0.5f);
        const Vec2 launcher = playtest::Driver::on_screen(BubbleManager::GetShooterPosition());
        // Level with it, and as far below as the middle of a fingertip reaches.
        for (const float below : {0.0f, 60.0f}) {
            // Touches are not read while a shot flies, so the one before must have parked.
            ASSERT_TRUE(app->wait_until([] { return !field().is_fired(); }, 5));
            app->tap(launcher + Vec2{430, -below});  // clear of the restart button
            EXPECT_TRUE(app->wait_until([] { return field().is_fired(); }, 0.3f)) << below << " below";
        }
        // Level with it, the aim is held at its lowest.
        EXPECT_FLOAT_EQ(field().shooting_angle(), managerBS::shootingMinAngle);
        // The board still stands clear of the counters at the top.
        const Vec2 top = playtest::Driver::on_screen({0, game().board_view.max.y, 0});
        EXPECT_LT(top.y, playtest::Driver::screen_area_of(app->get("LevelPill")).min.y);
        // The console's buttons shrink with the cabinet, so that they stay on their sockets.
        const float cabinet = playtest::Driver::on_screen({game().board_view.max.x, 0, 0}).x -
                              playtest::Driver::on_screen({game().board_view.min.x, 0, 0}).x;
        for (const char* button : {"RestartButton", "SwapButton"}) {
            const float share = playtest::Driver::screen_area_of(app->get(button)).size().x / cabinet;
            // The first shape sets the measure and so is compared with itself; the next two are
            // the real test.
            if (!shares.contains(button)) shares[button] = share;
            EXPECT_NEAR(share, shares[button], 0.01f) << button;
        }
    }
}

TEST_F(BubbleShooter, AChainOfThreeBurstsAndWhatHungFromItFalls) {
    // The C1 shot at (2, 0) joins (1, 0) and (2, 1) to a chain of three. (3, 1) hung from (2, 1)
    // and falls, which leaves the three bubbles of row 0.
    lay({"11---2--", "0-------", "-0------", "-2------"});
    // Compared as a difference, so that points from before do not matter.
    const int score = game().score;
    field().loaded()->set_type(Type::C1);
    field().ParkBubble(IndxPosition::IndexToPosition(field().board(), {2, 0}, 0));
    EXPECT_EQ(field().grid().Count(), 3);
    EXPECT_EQ(game().score, score + 3);
    EXPECT_TRUE(log.contains("score =3"));
    EXPECT_FALSE(field().is_fired());
    // A pair of one colour stays.
    field().loaded()->set_type(Type::C3);
    // It lands beside the C3 at (0, 5). Two are too few to burst, so the count goes from 3 to 4.
    field().ParkBubble(IndxPosition::IndexToPosition(field().board(), {0, 6}, 0));
    EXPECT_EQ(field().grid().Count(), 4);
}

TEST_F(BubbleShooter, AShotOverABubbleParksBesideItAndAFullBoardLoses) {
    lay({"01234560", "1234560-"});
    // The digits 0 to 6 lay C1 to C7, so a C8 shot matches nothing and cannot burst what the test
    // looks at.
    field().loaded()->set_type(Type::C8);
    field().ParkBubble(IndxPosition::IndexToPosition(field().board(), {1, 3}, 0));
    EXPECT_NE(field().grid().Get(2, 3), nullptr);
    EXPECT_FALSE(field().is_fired());
    EXPECT_TRUE(managerBS::gamerun);
    // Ten units under the board there is no cell to take, the same answer as on a full board, so
    // this shot loses the level.
    field().ParkBubble({0, field().board().bottom() - 10, 0});
    EXPECT_TRUE(field().isfail);
    EXPECT_FALSE(managerBS::gamerun);
}

TEST_F(BubbleShooter, EveryShippedLevelIsDifferentSoundAndWonByAPlayer) {
    const auto levels = parse_levels(engine::read_resource("bubbleshooter/leveldata").value());
    // An assertion that ends the test, because the loop below indexes the levels up to this total.
    ASSERT_EQ(levels.size(), std::size_t{level_total});
    std::set<std::string> seen;
    for (int index = 0; index < level_total; ++index) {
        const LevelData& level = levels[static_cast<std::size_t>(index)];
        std::string drawn;
        Cells shape;
        std::optional<char> first;
        for (int row = 0; row < rows; ++row) {
            drawn += row_text(level, row);
            for (int col = 0; col < cols; ++col) {
                const char ch = level.data[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
                if (ch == '-') continue;
                // Keeps the first bubble's character through all later ones; it also stays empty
                // for a level without bubbles.
                first = first.value_or(ch);
                // Column 7 of an odd row lies outside the board, so a bubble there would be half
                // beyond the wall.
                EXPECT_FALSE(row % 2 == 1 && col == cols - 1) << index;
                EXPECT_LT(row, rowsInData) << index;
                // Hanging does not depend on colour, so one colour will do for the whole shape.
                shape.put({row, col}, Type::C1);
            }
        }
        ASSERT_TRUE(first) << index;
        // A colourless bubble takes its colour from those placed before it, and the first has none
        // before it to take from.
        EXPECT_NE(CharToType(*first), Type::None) << index;
        // A bubble that hangs from nothing would drop with the first parked shot.
        EXPECT_TRUE(unlinked(shape).empty()) << index;
        // The rows are joined at a fixed width, so two levels give the same text only if they are
        // the same; insert then reports false.
        EXPECT_TRUE(seen.insert(drawn).second) << index;
        // The number passed depends on the index alone, so each level gets its own and keeps it
        // from run to run.
        EXPECT_TRUE(generators::bubbleshooter::play(level, 1000 + static_cast<std::uint64_t>(index)))
            << index;
    }
}

}  // namespace
}  // namespace games::bubbleshooter
