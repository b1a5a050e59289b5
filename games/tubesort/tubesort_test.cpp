/*
 * Tests the tube game in two ways: plain tests call the rules, the level parser and the reward
 * wheel directly, and the fixture's tests drive the running app by taps and short scripts. A
 * typical app test sets the stored values, opens a level, pours or solves it, then checks objects,
 * settings and screen areas. Stored values must be set before open(), because the game takes its
 * level from them. The helpers that reach into the board need an opened level.
 */
#include "games/tubesort/game_manager.hpp"
#include "games/tubesort/glass.hpp"
#include "games/tubesort/level_completion_panel.hpp"
#include "games/tubesort/progress.hpp"
#include "games/tubesort/readerjsons.hpp"
#include "tests/support/app_test.hpp"
#include "tools/generators/tubesort_solver.hpp"

namespace games::tubesort {
namespace {

using namespace generators::tubesort;

constexpr int game_number = 20;
/// Level indexes. The first has two tubes, and the covered one has two empty tubes, 3 and 4.
constexpr int first_level = 0, covered_level = 4, largest_level = 343;

// The accessors look up the live instances at each call, so they stay right after a restart or a
// change of level. References kept by a test do not have that protection.
class TubeSort : public support::AppTest {
protected:
    static ColorSortGameManager& game() { return *ColorSortGameManager::instance; }
    static Readerjsons& loader() { return *Readerjsons::instance; }
    static ManagerTube& tube(std::size_t number) { return *game().tubesInGame.at(number); }
    // Reads the level from its file and not from the board, so it gives the starting position
    // whatever has been poured. A missing or malformed file throws from value().
    static Tubes tubes_of(int index) {
        return parse_level(read_resource(level_file(index)).value()).value().tubes;
    }

    // Writes the level index before the app opens the game, and closes the tutorial if it shows,
    // since it would stand in the way of the taps that follow.
    void open(int index) {
        settings().set_int("unlockedlevels", index);
        app->open(game_number);
        app->wait(0.5f);
        if (app->is_shown("Tutorial")) app->tap("GotIt");
    }

    // The first tap lifts the source and the second names the target. It returns with the pour
    // still under way, which the tests of interruptions rely on.
    void start_pour(std::size_t from, std::size_t to) {
        app->tap(tube(from).object());
        app->tap(tube(to).object());
    }

    // Waits until the source has finished turning, so that the next pour can start from it or from
    // its target.
    void pour(std::size_t from, std::size_t to) {
        start_pour(from, to);
        app->wait_until([&] { return !tube(from).boolisrotating; });
    }

    // The moves are worked out from the level's file, so the board must still be in its starting
    // position. An added tube does no harm: the moves just never use it.
    void solve() {
        const auto moves = Solver::solve(tubes_of(level_index()));
        for (const Move move : moves.value()) pour(move.from, move.to);
        play("await shown LevelComplete\n wait 0.4");
    }

    // The screen counts from 1: index 1 waits for "LEVEL 2".
    void await_level(int index) { play(fmt::format("await text Level \"LEVEL {}\"\n wait 0.6", index + 1)); }

    static std::string covers_of(std::size_t number) {
        std::string covers;
        for (const Slot& slot : tube(number).liquids) covers += slot.is_covered ? '?' : '.';
        return covers;
    }
};

// Tubes are listed from the bottom, four slots at most. The run of three 1s fits on {1}, making
// four, but not on {1, 1}, which would make five. {1} on {2} fails by colour, and a full tube
// fails even with the right colour on top.
TEST(TubeSortRules, ARunIsPouredWholeOrNotAtAll) {
    const struct {
        std::vector<int> source, target;
        bool pours;
    } cases[] = {{{2, 1, 1, 1}, {1}, true}, {{2, 1, 1, 1}, {1, 1}, false}, {{1, 2, 1}, {3, 3, 1}, true},
                 {{1}, {2}, false},         {{2, 1, 1}, {}, true},         {{1}, {2, 2, 1, 1}, false}};
    for (const auto& [source, target, pours] : cases)
        EXPECT_EQ(accepts<int>(target, top_run<int>(source), source.back()), pours)
            << testing::PrintToString(source);
}

TEST(TubeSortRules, LevelFilesListSlotsFromTheTopAndAreChecked) {
    const auto with_tube = [](const char* slots) {
        return parse_level(fmt::format(R"({{"tube0":{},"tube1":[0,0,0,0],"tubes":[2]}})", slots));
    };
    // The file lists a tube from the top with 0 for an empty slot, while the parsed tube runs from
    // the bottom without the empty ones: [0,1,2,16] becomes {16, 2, 1}.
    EXPECT_EQ(with_tube("[0,1,2,16]").value().tubes, (Tubes{{16, 2, 1}, {}}));
    // In turn: a slot too few, a gap beneath liquid, a colour above 16, text in place of a number,
    // and broken JSON.
    for (const char* slots : {"[1,1,1]", "[1,0,1,1]", "[0,0,0,17]", "[0,0,0,\"1\"]", "["})
        EXPECT_FALSE(with_tube(slots)) << slots;
    // A tube count of 19 does not fail the parse but yields a level without tubes.
    EXPECT_TRUE(parse_level(R"({"tubes":[19]})").value().tubes.empty());
}

TEST_F(TubeSort, EveryLevelIsDifferentUnsolvedAndSolvable) {
    std::set<std::vector<int>> seen;
    std::set<std::size_t> sizes;
    for (int index = 0; index < level_count; ++index) {
        const Tubes tubes = tubes_of(index);
        // The insertion reports false for a fingerprint already seen, which is how a repeated
        // level shows up. It runs last, so a level that fails the first two checks is not
        // recorded.
        EXPECT_TRUE(!is_solved(tubes) && Solver::solve(tubes) && seen.insert(fingerprint(tubes)).second)
            << index;
        sizes.insert(tubes.size());
    }
    // With sizes kept between the two limits, this count is reached only if each size in between
    // occurs in some level.
    EXPECT_EQ(sizes.size(), max_tubes - min_tubes + 1);
}

TEST_F(TubeSort, SolutionsTappedInWinAndProgressSurvivesARestart) {
    ASSERT_EQ(tubes_of(largest_level).size(), max_tubes);
    // Pairs of a level and the one that must follow it. The last level leads back to index 0.
    for (const auto& [index, next] :
         {std::pair{level_count - 1, 0}, {1, 2}, {covered_level, 5}, {largest_level, 344}}) {
        open(index);
        solve();
        await_level(next);
    }
    restart();
    // Four wins at 110 stars make 440, and index 344 reads as "LEVEL 345".
    play("open 20\n wait 0.5\n expect text Level \"LEVEL 345\"\n expect setting stars 440");
}

TEST_F(TubeSort, APouredGlassIsUprightByTheTimeItIsBackAtItsPlace) {
    open(first_level);
    const Object& glass = *tube(0).object().find("Glass");
    start_pour(0, 1);
    ASSERT_TRUE(app->wait_until([&] { return !tube(0).boolisrotating; }, 5));
    // A glass is 13 units tall: one unit from its place it reads as home.
    constexpr float near_home = 1, upright = 2;
    // Guards against an empty pass: if the glass never came near, the loop would check no tilt at
    // all.
    bool came_home = false;
    for (int frame = 0; frame < 60; ++frame) {
        app->run_frame();
        const float away = glm::distance(glass.position(), tube(0).position);
        // Rounding can push the cosine just past 1, where acos gives no number, hence the clamp.
        const float tilt = glm::degrees(std::acos(std::clamp(glass.up().y, -1.0f, 1.0f)));
        if (away > near_home) continue;
        came_home = true;
        EXPECT_LT(tilt, upright) << "frame " << frame << ", " << away << " from its place";
    }
    EXPECT_TRUE(came_home);
}

// Stricter than the test before it: from the very frame in which the tap area is enabled again,
// the glass must stand still at its place, with no glide left to finish.
TEST_F(TubeSort, APouredGlassIsDrawnAtItsPlaceFromTheFrameItsTubeAnswersTapsAgain) {
    open(first_level);
    const Object& glass = *tube(0).object().find("Glass");
    const Glass& drawn = glass.get<Glass>();
    start_pour(0, 1);
    ASSERT_TRUE(app->wait_until([&] { return tube(0).tap_target->is_enabled(); }, 5));
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE(fmt::format("frame {} after", frame));
        EXPECT_LT(glm::distance(glass.position(), tube(0).position), 0.001f);
        EXPECT_GT(glass.up().y, 0.99999f);
        // And it holds what the tube holds, with nothing left running out of it.
        EXPECT_EQ(drawn.spill, 0);
        // The front slot is the lowest, so an amount of 0 there means that the first pour emptied
        // the tube and the drawing shows it.
        EXPECT_EQ(drawn.liquids.front().amount, 0);
        app->run_frame();
    }
}

TEST_F(TubeSort, TheStarsToastCoversNoControlOfTheLevelCompleteCardAtAnyShape) {
    // The width stays at 540 while the height grows, so the shapes run from 3:4 to 3:7.
    for (const IVec2 size : {IVec2{540, 720}, IVec2{540, 864}, IVec2{540, 960}, IVec2{540, 1260}}) {
        SCOPED_TRACE(size.y);
        restart({.size = size});
        open(first_level);
        solve();
        // The wheel has to be stopped before the prize can be claimed. The waits let the card and
        // the toast come to rest before their areas are measured.
        play("wait 0.6\n tap Stop\n wait 0.4\n tap Claim\n wait 0.8");
        const Rect toast = playtest::Driver::screen_area_of(app->get("SystemToast/Pill"));
        const Rect next = playtest::Driver::screen_area_of(app->get("LevelComplete/Card/NextLevel"));
        const Rect card = playtest::Driver::screen_area_of(app->get("LevelComplete/Card"));
        EXPECT_FALSE(toast.overlaps(next));
        EXPECT_GE(card.min.y, 0);
        // Where the card fits above the toast it stands there whole.
        if (size.y >= 960) {
            EXPECT_FALSE(toast.overlaps(card));
        }
    }
}

TEST_F(TubeSort, TheCameraShowsExactlyTheScenesWidthAtEveryShapeAndRowCount) {
    // One row, two rows and three, on a short screen, a common one, a tall one and a large one.
    for (const IVec2 size : {IVec2{540, 720}, IVec2{540, 960}, IVec2{540, 1260}, IVec2{1440, 3200}}) {
        for (const int index : {first_level, 5, largest_level, level_count - 1}) {
            SCOPED_TRACE(fmt::format("{}x{}, level {}", size.x, size.y, index + 1));
            restart({.size = size});
            open(index);
            const float scene_width = layout_for(static_cast<int>(game().tubesInGame.size()))->scene_width;
            // Pixels per world unit, taken from two points one unit apart. At 13.5 pixels per
            // unit, for instance, a screen of 540 would show 40 units.
            const float per_unit =
                playtest::Driver::on_screen({1, 0, 0}).x - playtest::Driver::on_screen({0, 0, 0}).x;
            EXPECT_NEAR(screen().width() / per_unit, scene_width, 0.001f);
            // Every tube stands in the picture, across and upright.
            for (std::size_t n = 0; n < game().tubesInGame.size(); ++n) {
                // Measures the drawn glass and not the tap area, which has a size of its own.
                const Rect glass = playtest::Driver::screen_area_of(*tube(n).object().find("Glass"));
                EXPECT_TRUE(glass.min.x >= 0 && glass.max.x <= screen().width() && glass.min.y >= 0 &&
                            glass.max.y <= screen().height())
                    << "tube " << n;
            }
        }
    }
}

TEST_F(TubeSort, ALevelThatBeginsWithAnEmptyTubeIsNotWonAtOnce) {
    open(1);
    // The empty tube starts first.
    loader().tube_final.build = [build = loader().tube_final.build, made = 0](Object& root) mutable {
        // Wraps the loader's own build function and leaves the first two tubes of the restarted
        // level switched off, so that the third one starts before them. The closure is mutable
        // because it counts the tubes as they are made.
        build(root);
        root.set_active(++made == 3);
    };
    // Three seconds leave time for a false win to bring up its card.
    play("tap Restart\n wait 3\n expect hidden LevelComplete");
    EXPECT_EQ(game().EmptyTubes, std::ssize(game().tubesInGame));
}

TEST_F(TubeSort, CoversLiftRunByRunAndReturnAtARestart) {
    // Pins the contents on which the expected covers rest: from the bottom 8, 8, 4, 5, with just
    // the 5 in view.
    ASSERT_EQ(tubes_of(covered_level).front(), (std::vector{8, 8, 4, 5}));
    open(covered_level);
    EXPECT_EQ(covers_of(0), "???.");
    pour(0, 3);
    // The 5 has gone, which uncovers the 4. The emptied top slot counts as uncovered.
    EXPECT_EQ(covers_of(0), "??..");
    pour(0, 4);
    // With the 4 gone the two 8s are on top, and being one run they are uncovered together. The
    // receiving tube has no covers either.
    EXPECT_EQ(covers_of(0) + covers_of(4), "........");
    play("tap Restart");
    EXPECT_EQ(covers_of(0), "???.");
    play("tap Skip");
    EXPECT_EQ(covers_of(0), "....");
}

TEST_F(TubeSort, AnExtraTubeDisturbsNeitherAPourNorALiftedTubeNorTheMute) {
    open(covered_level);
    // Mutes first, so that the check after the reward can tell whether adding a tube switched the
    // sound back on.
    hub().SoundFunction();
    ASSERT_TRUE(audio().paused);
    start_pour(0, 3);
    // Tube 1 is now lifted while tube 0 still pours into tube 3, so the extra tube arrives in the
    // midst of both.
    app->tap(tube(1).object());
    game().giveExtraReward();
    EXPECT_TRUE(audio().paused);
    // Both tubes of the running pour must still refuse taps after the board was laid out again.
    EXPECT_FALSE(tube(0).tap_target->is_enabled() || tube(3).tap_target->is_enabled());

    app->wait(1);
    EXPECT_FALSE(game().selectedTube);
    // Five tubes and the added one make six. Each must stand exactly at its place in that layout,
    // the poured and the lifted tube included.
    for (std::size_t i = 0; const Vec3 place : layout_for(6)->positions())
        EXPECT_EQ(tube(i++).object().position(), place);
    // Names count from 0, so Tube6 is the seventh tube, and with it the offer of further ones
    // ends.
    play("tap AddTube\n wait 0.5\n expect shown Tube6\n expect shown NoMoreTubes");
    EXPECT_EQ(app->phone().record().toasts.back(), "extra bottle added");
}

TEST_F(TubeSort, ATubeAddedAfterTheWinDoesNotWinAgain) {
    open(first_level);
    solve();
    game().givetubereward();
    // The win moves the stored index from 0 to 1. A second win would move it to 2, so the value is
    // looked at again after a long wait.
    play("wait 3.5\n expect setting unlockedlevels 1\n wait 9\n expect setting unlockedlevels 1");
}

TEST_F(TubeSort, ARestartDuringAPourStopsItsSoundAndFreesTheButton) {
    open(covered_level);
    start_pour(0, 3);
    // Checks that the pour really sounds and blocks the button at this point. Without that, the
    // checks after the restart would pass with nothing to undo.
    ASSERT_TRUE(game().poursound->is_playing() && !loader().activetubes->interactable);
    play("tap Restart");
    EXPECT_FALSE(game().poursound->is_playing());
    EXPECT_TRUE(loader().activetubes->interactable);
}

TEST_F(TubeSort, APackOfBottlesIsUsedUpAndStopsAtEighteenTubes) {
    // Looks for a level of 16 tubes, which leaves room for two more below the limit of 18.
    int index = 0;
    while (tubes_of(index).size() != 16) ++index;
    settings().set_int("tube", 6);
    settings().set_int("unlockedtube6", 1);
    open(index);
    EXPECT_EQ(game().tubesInGame.size(), max_tubes);
    // Using the pack clears its ownership and sets the choice back to item 0.
    play("expect shown NoMoreTubes\n expect setting tube 0\n expect setting unlockedtube6 0");
    // This level has the full 18 tubes from the start, so the button for adding one is not even
    // offered.
    open(largest_level);
    play("expect hidden AddTube");
}

TEST_F(TubeSort, EachLevelPaysOnceWhicheverWayItsStarsAreTaken) {
    open(first_level);
    solve();
    play("tap Stop");
    // Read after the wheel has stopped, since the multiplier depends on where it came to rest.
    const int prize = 110 * LevelCompletionPanel::instance->multiplierValue;
    EXPECT_EQ(app->text("Claim"), fmt::format("To Claim {}", prize));
    play("tap Claim");
    await_level(1);
    EXPECT_EQ(stars(), prize);

    // The video ends only after the plain amount was taken.
    solve();
    // Continue takes the plain 110 stars, with no multiplier.
    play("tap Stop\n tap Continue");
    EXPECT_EQ(stars(), prize + 110);
    LevelCompletionPanel::instance->multiplierValue = 3;
    // Stands for the end of the video. Three times 110 is 330, of which 110 was already paid, so
    // 220 more arrive and the level's total is 330.
    LevelCompletionPanel::instance->MultiplyReward();
    // The index must read 2 after the second win: taking stars twice may not move the player on
    // twice.
    play("tap NextLevel\n wait 6\n expect setting unlockedlevels 2");
    EXPECT_EQ(stars(), prize + 330);
}

TEST_F(TubeSort, StarsHoldAtTheLargestCount) {
    constexpr int most = std::numeric_limits<int>::max();
    // This is 47 below the largest int, so even the plain prize of 110 would overflow. The count
    // has to stop at the limit and not wrap round.
    settings().set_int("stars", 2'147'483'600);
    open(first_level);
    solve();
    play("tap Stop\n tap Claim");
    EXPECT_EQ(stars(), most);
}

TEST(TubeSortRules, TheWheelHasThreeBands) {
    LevelCompletionPanel panel;
    // The values lie in pairs on either side of the bands' edges, some negative because the sign
    // must not matter: 0.19 pays 5 and 0.20 pays 3, 0.53 pays 3 and 0.54 pays 2, 0.71 pays 2 and
    // 0.72 pays 5.
    for (const auto& [hundredths, multiplier] :
         {std::pair{19.0f, 5}, {20, 3}, {-53, 3}, {54, 2}, {-71, 2}, {72, 5}}) {
        panel.CalculateReward(hundredths / 100);
        EXPECT_EQ(panel.multiplierValue, multiplier) << hundredths;
    }
}

TEST_F(TubeSort, TheShopSellsForStarsAndVideosAndBlocksTheTubes) {
    // One star short of Cap2's price of 600, so the first tap must bring up the refusal and take
    // nothing.
    settings().set_int("stars", 599);
    open(1);
    // Taken before the shop opens, so that the later tap lands where the tube is, with the shop on
    // top of it.
    const Vec2 on_tube = app->centre_of(tube(0).object());
    play(
        "tap OpenShop\n tap CapsTab\n tap Cap2\n wait 0.4\n expect shown NotEnough\n expect setting stars "
        "599");
    app->tap(on_tube);
    EXPECT_FALSE(game().selectedTube);
    add_stars(1);
    // Cap1 ends its group and is won by one video, with no stars left to spend. Theme5 ends group
    // 1 and needs two: the first tap counts one and leaves it locked, the second unlocks and
    // chooses it.
    play(R"(tap Ok
        tap Cap2
        expect setting stars 0
        expect shown Cap2/Tick
        tap Cap1
        expect setting cap 1
        tap ThemesTab
        wait 0.5
        tap Theme5
        expect setting bg1vid 1
        expect shown Theme5/Locked
        tap Theme5
        expect setting unlockedbg5 1
        expect shown Theme5/Tick
        tap CloseShop
        tap AddTube)");
    // The level has three tubes, so tube 3 is the one just added, and it must wear the cap chosen
    // last.
    EXPECT_EQ(tube(3).currentcap->sprite, game().Caps_bottle[1]);
}

TEST_F(TubeSort, StoredValuesOutOfRangeFallBackAndNewTubesKeepTheSoundOff) {
    settings().set_int("cap", 6);
    // One index below the range and one just past its end. Both must open the first level.
    for (const int index : {-1, level_count}) {
        open(index);
        play("expect text Level \"LEVEL 1\"");
    }
    play("tap SoundSwitch\n tap MusicSwitch\n expect hidden Music");
    // Taken with the sound off. Restarting, adding a tube and winning must leave the count as it
    // is, though a win shows caps and confetti with sounds of their own.
    const int heard = audio().sounds_played();
    play("tap Restart\n wait 0.5\n tap AddTube\n wait 0.5");
    // Tube 2 is the added one in a level of two. The stored cap 6 has no picture, so it gets the
    // first.
    EXPECT_EQ(tube(2).currentcap->sprite, game().Caps_bottle[0]);
    solve();
    EXPECT_EQ(audio().sounds_played(), heard);
}

}  // namespace
}  // namespace games::tubesort
