/*
 * Plays the running game through touches, taps and short scripts, and checks the cube, its stored
 * form and the screens. The fixture opens the game, and its helpers translate between places on
 * the cube and points on the screen. Opening leaves a scrambled practice cube, so tests that need
 * a known start call solve first. Animations take time, so a test waits before it looks at the
 * result, or leaves the wait out on purpose to act in the middle of a turn.
 */
#include "engine/storage/json.hpp"
#include "games/boardpuzzles/twistycube/main_controller.hpp"
#include "games/boardpuzzles/twistycube/rotate_by_finger.hpp"
#include "tests/support/app_test.hpp"

namespace games::twistycube {
namespace {

using Type = MainController::InterfaceType;

// A sticker lies half a unit out from a piece whose centre is one unit from the cube's centre.
constexpr float sticker_out = 1.5f;
const Vec3 front{0, 0, -1}, top{0, 1, 0};

// Opens the game before each test and waits until it has settled. The helpers look up the
// controller and the cube on each call, so they also work after a restart.
struct TwistyCube : support::AppTest {
    explicit TwistyCube(playtest::DriverDef def = {}) : AppTest(std::move(def)) { play("open 11\nwait 1.5"); }

    static MainController& game() { return *MainController::instance; }
    static PelmoCube& cube() { return *game().pelmoCube; }
    static PelmoCubeInfo snapshot() { return PelmoCubeInfo(cube()); }
    // Compares each piece with its place at the start, so a finished cube that has been turned as
    // a whole does not count as solved here.
    static bool is_solved() { return cube().originPositionInfo._IsSameInfo(cube()); }

    /// Where a point of the cube's own space shows on the screen.
    static Vec2 on_screen(Vec3 local) {
        // Goes through the cube's own space, so the points stay right however the cube has been
        // orbited.
        return Vec2(main_camera().world_to_screen(cube().object().to_world(local)));
    }
    /// Slides a finger from one sticker to another, each named by its place on the cube's surface.
    void swipe(Vec3 from, Vec3 to) {
        // The wait lets the turn's animation finish, so that callers see the layer at rest.
        app->drag({on_screen(from), on_screen(to)}, 0.2f);
        app->wait(0.5f);
    }
    /// The piece that sits at a place now.
    static Object* piece_at(IVec3 place) {
        // Places are compared after rounding, so a small error in position does not matter. The
        // result is null when no piece sits there, as at the middle of the cube.
        Object* found = nullptr;
        cube().DoForEveryItem([&](PelmoCubeItem& item) {
            if (PelmoCubeItemInfo(item.object()).position() == place) found = &item.object();
        });
        return found;
    }
    /// Whether a copy set aside of the settings holds this text as the saved practice cube.
    bool is_kept_aside(const std::string& text) const {
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            if (!entry.path().filename().string().starts_with("settings.json.damaged")) continue;
            // A file that cannot be read becomes empty text, and one that does not parse to an
            // object is passed over instead of failing the search.
            const auto copy = parse_json(read_file(entry.path()).value_or(""));
            if (copy && copy->is_object() && copy->value(GameDataModel::PRACTICE_PELMO_CUBE_INFO, "") == text)
                return true;
        }
        return false;
    }
    void solve() {
        // Goes through the button, so it works only while the practice screen is shown.
        app->tap("Reset");
        app->wait(0.3f);
        // A failed assertion only leaves this helper; the calling test carries on.
        ASSERT_TRUE(is_solved());
    }
};

// --- The model ---

TEST_F(TwistyCube, OnlyTheSolvedCubeInAnyWholeTurnIsComplete) {
    solve();
    // Made once and asked again after each turn, so it has to look at the cube as it is at that
    // moment.
    CompleteWholeCubeCondition condition(cube());
    EXPECT_TRUE(condition.Complete());
    for (const char* whole : {"x", "y", "z", "x y'", "z2 x'"}) {
        // The names for right, up and front are fixed to X, Y and Z, so "x y'" is a whole turn
        // about X and then one back about Y.
        cube().Rotate(whole, AxisName::X, AxisName::Y, AxisName::Z);
        EXPECT_TRUE(condition.Complete()) << whole;
        // Here the two checks part: the colours still match on each side, but the pieces have left
        // their first places.
        EXPECT_FALSE(is_solved()) << whole;
        cube().ResetPosition();
    }
    for (const AxisName axis : {AxisName::X, AxisName::Y, AxisName::Z})
        for (const int layer : {0, 1, 2}) {
            // One layer by a quarter turn, the middle layers included, must be enough to break the
            // solved state.
            cube().Rotate(axis, {layer}, 90, -1, false);
            EXPECT_FALSE(condition.Complete()) << static_cast<int>(axis) << layer;
            // Without the reset the turns would pile up, and each case would no longer test a
            // single layer.
            cube().ResetPosition();
        }
}

TEST_F(TwistyCube, StoredCountersHoldAtTheLargestCount) {
    // Adding one to this value would overflow an int, so the stored count has to stay where it is.
    constexpr int most = std::numeric_limits<int>::max();
    using Model = GameDataModel;
    const std::string keys[] = {Model::GAME_OPEN_TIME, Model::PRACTICE_TIME, Model::CURRENT_PLAY_LEVEL};
    for (const std::string& key : keys) settings().set_int(key, most);
    Model::gameOpenTime = Model::practiceTime = -1;
    Model::AddGameOpenTime();
    Model::AddPracticeTime();
    Model::AddCurrentLevel();
    for (const std::string& key : keys) EXPECT_EQ(settings().get_int(key), most) << key;
}

TEST_F(TwistyCube, SnapshotsRoundToWholeUnitsAndQuarterTurns) {
    // Halfway angles go to the even quarter: 45 is 0.5 quarters and gives 0, while 135 is 1.5 and
    // gives 180. A result of 360 is kept as it is and not folded to 0.
    for (const auto [angle, stored] : std::vector<std::pair<float, int>>{
             {359.99f, 360}, {315, 360}, {314, 270}, {45, 0}, {135, 180}, {-90.4f, -90}, {90.3f, 90}})
        EXPECT_EQ(PelmoCubeItemInfo::RoundAngle(angle), stored) << angle;

    Object& piece = cube().edgeCubeItems.front()->object();
    // Positions round by the same rule: 0.5 goes to 0, 1.5 to 2 and -0.49 to 0.
    piece.set_local_position({0.5f, 1.5f, -0.49f});
    const PelmoCubeItemInfo info(piece);
    EXPECT_EQ(info.position(), IVec3(0, 2, 0));
}

TEST_F(TwistyCube, EveryOrientationOfAPieceComesBackExactly) {
    // The 24 turns that map the cube onto itself, each a little off as a turn leaves it.
    std::vector<Quat> turns;
    // Six directions for the piece's up side times four spins about it make 24 orientations.
    for (const Vec3 up_axis : {axis::up, -axis::up, axis::right, -axis::right, axis::forward, -axis::forward})
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
            turns.push_back(turn_about(up_axis, yaw) * rotation_between(axis::up, up_axis));
    Object& piece = cube().cornerCubeItems.front()->object();
    for (const Quat turn : turns) {
        // The tilt of 0.04 degrees stands for the error a turn leaves. The snapshot keeps whole
        // quarter turns, so applying it must bring back the clean orientation.
        piece.set_local_rotation(turn_about({0.3f, 0.8f, 0.5f}, 0.04f) * turn);
        PelmoCubeInfo(cube()).ApplyToCube(cube());
        EXPECT_LT(angle_between(piece.local_rotation(), turn), 0.01f);
    }
}

TEST_F(TwistyCube, TheSavedTextIsTheSnapshotInOneLine) {
    solve();
    Object& centre = *piece_at({1, 0, 0});
    // Gives one centre an angle that the solved cube does not have, so the comparison below cannot
    // pass on default values.
    centre.set_local_euler(centre.local_euler() + Vec3{0, 90, 0});
    const std::string text = snapshot().ToJson();
    EXPECT_THAT(text, testing::StartsWith(R"({"centerCubeInfo":[{"px":)"));
    EXPECT_THAT(text, testing::HasSubstr(R"(],"edgeCubeInfo":[)"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr(" ")));
    std::string error;
    const std::optional<PelmoCubeInfo> read = PelmoCubeInfo::FromJson(text, error);
    // Must stop the test here on failure, since the next line reads the value.
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(read->_IsSameInfo(snapshot()));
}

TEST_F(TwistyCube, StoredTextThatIsNoCubeLeavesTheSolvedCubeAndIsLoggedAndKeptAside) {
    cube().Upset(5);
    std::string good = snapshot().ToJson();
    // Replaces the first match only. The text to replace must be present, or the call to replace
    // throws.
    const auto with = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The first brace opens the whole object, so the search starts at 1 to find the first piece.
    // The cut includes that piece's closing brace.
    const auto first_centre = good.substr(good.find('{', 1), good.find('}') - good.find('{', 1) + 1);
    // Besides text that is not JSON or not an object, these cover a missing list, a centre too
    // few, a coordinate that is not whole and a place outside the cube. Where a number is swapped,
    // the old value is moved to a made-up key, so that the text stays valid JSON and only the
    // intended check can refuse it.
    const std::string cases[] = {
        "not json",
        "[]",
        with("centerCubeInfo", "centres"),
        with(first_centre + ",", ""),
        with("\"px\":", "\"px\":0.5,\"q\":"),
        with("\"edgeCubeInfo\":[{\"px\":", "\"edgeCubeInfo\":[{\"px\":7,\"x\":"),
        // A centre's sticker turned into the cube.
        with(first_centre, R"({"px":1,"py":0,"pz":0,"rx":0,"ry":270,"rz":0})"),
    };
    app->tap("Quit");
    for (const std::string& text : cases) {
        settings().set_string("practice_pelmo_cube_info", text);
        // Scrambled first, so that a solved cube afterwards shows what the loading did and is not
        // just left over.
        cube().Upset(3);
        game().OnPracticeButtonClick();
        EXPECT_TRUE(is_solved()) << text;
        EXPECT_TRUE(log.contains("The saved practice cube is left out")) << text;
        EXPECT_TRUE(is_kept_aside(text)) << text;
        // Back to the title, so that the next case enters practice anew and reads its own text.
        game().ShowInterface(Type::Splash);
    }
}

// --- Swipes ---

TEST_F(TwistyCube, ASlideTurnsTheLayerThatHoldsBothStickers) {
    // The slide is given by points on the cube's surface, the expected move by the places of
    // pieces. In the first case a slide along the front's top row carries the corner at (-1, 1,
    // -1) a quarter round to (1, 1, -1).
    struct Case {
        const char* name;
        Vec3 from, to;
        IVec3 moved_from, moved_to;
    } cases[] = {
        {"top row of the front", {-1, 1, -sticker_out}, {0, 1, -sticker_out}, {-1, 1, -1}, {1, 1, -1}},
        {"middle row of the front", {-1, 0, -sticker_out}, {0, 0, -sticker_out}, {-1, 0, -1}, {1, 0, -1}},
        {"over the edge, top to front", {1, sticker_out, 0}, {1, 1, -sticker_out}, {1, 1, 0}, {1, 0, -1}},
    };
    for (const Case& each : cases) {
        solve();
        // Taken before the slide, so that the same piece is followed to its new place.
        Object& piece = *piece_at(each.moved_from);
        swipe(each.from, each.to);
        // One turn in each round also shows that Reset empties the history.
        EXPECT_EQ(cube().rotateActionHistory.size(), 1u) << each.name;
        EXPECT_EQ(PelmoCubeItemInfo(piece).position(), each.moved_to) << each.name;
    }
}

TEST_F(TwistyCube, ADiagonalSlideOnlyClicks) {
    solve();
    // Counted before the touch, so that the click alone has to raise the number.
    const int sounds = audio().sounds_played();
    // Straight from one to the other, touching no sticker between.
    app->touch(0, TouchPhase::Began, on_screen({-1, 1, -sticker_out}));
    app->run_frame();
    // A jump in a single step: a gradual drag would cross a neighbouring sticker first and turn a
    // layer.
    app->touch(0, TouchPhase::Moved, on_screen({0, 0, -sticker_out}));
    app->run_frame();
    app->lift(0);
    app->wait(0.5f);
    EXPECT_TRUE(is_solved());
    EXPECT_GT(audio().sounds_played(), sounds);
}

TEST_F(TwistyCube, ATurnEndsSnappedAndASecondSlideMeanwhileIsDropped) {
    solve();
    int turns_seen = 0;
    cube().onCubeRotateCallback.subscribe([&](PelmoCube&) { ++turns_seen; });
    app->drag({on_screen({-1, 1, -sticker_out}), on_screen({0, 1, -sticker_out})}, 0.05f);
    // Starts while the first turn is still running, since the first drag takes only 0.05 s and
    // nothing waits after it.
    app->drag({on_screen({1, -1, -sticker_out}), on_screen({1, 0, -sticker_out})}, 0.05f);
    app->wait(0.6f);
    EXPECT_EQ(cube().rotateActionHistory.size(), 1u);
    EXPECT_EQ(turns_seen, 1);
    cube().DoForEveryItem([](PelmoCubeItem& item) {
        const Vec3 position = item.object().local_position(), angles = item.object().local_euler();
        for (int i = 0; i < 3; ++i) {
            // Compared exactly, because a finished turn must leave whole coordinates and not
            // merely near ones.
            EXPECT_EQ(position[i], std::round(position[i]));
            // The remainder is taken to the nearest multiple of 90, so an angle of 89.9999 counts
            // as -0.0001 away and not as 89.9999.
            EXPECT_NEAR(std::remainder(angles[i], 90.0f), 0, 1e-3f);
        }
    });

    cube().Rotate(AxisName::X, {0}, 90, -1, false);
    app->wait(0.2f);
    EXPECT_EQ(turns_seen, 1) << "an instant turn raises no event";
}

TEST_F(TwistyCube, UndoAnimatesTheReverseTurn) {
    solve();
    // With an empty history there is nothing to undo, and the call says so by returning false.
    EXPECT_FALSE(cube().Undo());
    swipe({-1, 1, -sticker_out}, {0, 1, -sticker_out});
    ASSERT_TRUE(cube().Undo());
    // The turn leaves the history at once, while its reverse is still being shown.
    EXPECT_TRUE(cube().rotateActionHistory.empty());
    // Soon enough to catch the animation running; together with the next wait, 0.45 s is enough
    // for it to end.
    app->wait(0.15f);
    EXPECT_FALSE(cube().rotateHelper.IsAnimationFinished());
    app->wait(0.3f);
    EXPECT_TRUE(is_solved());
}

// --- Move notation and the scramble ---

TEST_F(TwistyCube, MoveNotationReadsIntoTurns) {
    using Turns = std::vector<RotateActionInfo>;
    const AxisName X = AxisName::X, Y = AxisName::Y, Z = AxisName::Z;
    const RotateActionInfo R{X, {0}, 90}, U{Y, {0}, 90};
    // The nested case reads from the inside out: (R)2 gives two turns, U makes three, and the
    // outer 3 makes nine. The last case shows a quote turning M's -90 into 90, and the small r
    // taking two layers.
    const struct {
        const char* text;
        Turns turns;
    } cases[] = {
        {"R U R' U'", {R, U, {X, {0}, -90}, {Y, {0}, -90}}},
        {"(R U)2", {R, U, R, U}},
        {"((R)2 U)3", {R, R, U, R, R, U, R, R, U}},
        {"L D B", {{AxisName::R_X, {0}, 90}, {AxisName::R_Y, {0}, 90}, {AxisName::R_Z, {0}, 90}}},
        {"R'2 F3", {{X, {0}, -90}, {X, {0}, -90}, {Z, {0}, 90}, {Z, {0}, 90}, {Z, {0}, 90}}},
        {"M' r x y z",
         {{X, {1}, 90}, {X, {0, 1}, 90}, {X, {0, 1, 2}, 90}, {Y, {0, 1, 2}, 90}, {Z, {0, 1, 2}, 90}}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(RotateActionInfo::ParseAlgorithms(each.text, X, Y, Z), each.turns) << each.text;

    // A quote after a count, letters with no turn, and parentheses open at either end. Each must
    // give no turns at all, even where the text before the mistake was good, and exactly one
    // error.
    for (const char* wrong : {"R2'", "R E", "S", "(R U", "R U)", ")("}) {
        EXPECT_TRUE(RotateActionInfo::ParseAlgorithms(wrong, X, Y, Z).empty()) << wrong;
        EXPECT_EQ(log.take_errors().size(), 1u) << wrong;
    }

    Turns turns{R, {Y, {1}, -90}};
    RotateActionInfo::ReverseRotateActionInfoList(turns);
    EXPECT_EQ(turns, (Turns{{Y, {1}, 90}, {X, {0}, -90}}));
}

TEST_F(TwistyCube, AScrambleNeverTurnsOneAxisTwiceInARow) {
    solve();
    // A scramble of no turns is allowed and changes nothing.
    cube().Upset(0);
    EXPECT_TRUE(is_solved());
    cube().Upset(20);
    const auto& history = cube().rotateActionHistory;
    ASSERT_EQ(history.size(), 20u);
    for (std::size_t i = 1; i < history.size(); ++i) {
        const AxisName axis = history[i].axis;
        EXPECT_NE(axis, history[i - 1].axis);
        // An axis and its opposite turn the same layers about the same line, so both must differ
        // from the turn before. Otherwise two turns in a row could cancel or merge.
        EXPECT_NE(Utils::GetOppositeAxisName(axis), history[i - 1].axis);
    }
}

// --- The orbit ---

TEST_F(TwistyCube, TheOrbitStartsOnlyOffTheCubeAndCoasts) {
    auto& orbit = cube().object().get<RotateByFinger>();
    // One point on the middle sticker of the front and one away from the cube, for the two kinds
    // of start.
    const Vec2 on_cube = on_screen({0, 0, -sticker_out}), beside = app->at(0.1f, 0.25f);
    app->touch(0, TouchPhase::Began, on_cube);
    app->run_frame();
    // The second frame gives a drag that had wrongly begun the chance to show itself.
    app->run_frame();
    EXPECT_FALSE(orbit.isDragging);
    app->lift(0);
    app->wait(0.2f);
    // The button is off the cube, so only the check for the interface keeps this tap from starting
    // an orbit.
    app->tap(app->get("Undo"));
    EXPECT_FALSE(orbit.isDragging);

    app->drag({beside, beside + Vec2{300, 0}}, 0.2f);
    EXPECT_TRUE(orbit.isMoving);
    app->wait(3);
    EXPECT_FALSE(orbit.isMoving);

    orbit.SetStartSpeed(axis::up, 1, 0.9f);
    int steps = 0;
    // Steps are made by hand, so the count does not depend on time.
    for (; orbit.isMoving; ++steps) orbit.on_step();
    // 0.9 to the power 65 is about 0.00106, still above the limit of 0.001, while the 66th step
    // falls below it.
    EXPECT_EQ(steps, 66);
    orbit.SetStartSpeed(axis::up, 0.2f, 1);
    // A drag of 1 takes nothing away, so the spin outlasts any number of steps at its full speed.
    for (int step = 0; step < 500; ++step) orbit.on_step();
    EXPECT_TRUE(orbit.isMoving);
    EXPECT_FLOAT_EQ(orbit.lastSpeed, 0.2f);

    PositionQueue queue(10);
    EXPECT_EQ(queue.Average(), Vec3{});
    for (int i = 1; i <= 12; ++i) queue.Push(Vec3(static_cast<float>(i)));
    EXPECT_EQ(queue.list.size(), 10u);
    // Of the twelve vectors pushed, 3 to 12 remain, and their average is (3 + 12) / 2 = 7.5.
    EXPECT_EQ(queue.Average(), Vec3{7.5f});
}

// --- The screens ---

TEST_F(TwistyCube, TheFirstOpeningLandsOnAStoredScrambledPractice) {
    EXPECT_EQ(game().interfaceType, Type::Practice);
    EXPECT_FALSE(is_solved());
    // The scramble is stored as soon as it is made, not only when the player leaves.
    EXPECT_EQ(settings().get_string("practice_pelmo_cube_info"), snapshot().ToJson());
    play("expect setting game_open_time 1\nexpect setting practice_time 1");
    play("expect shown Scramble\nexpect shown Quit\nexpect hidden ChallengeScreen");
}

TEST_F(TwistyCube, AScrambledCubeComesBackExactlyFromAnyOrientation) {
    cube().Upset(7);
    // The orbit belongs to the cube as a whole and must not find its way into the places and
    // angles of the pieces.
    cube().object().set_local_euler({33, 71, -18});
    const PelmoCubeInfo before = snapshot();
    app->tap("Quit");
    play("expect shown TitleScreen\nexpect hidden Scramble\nexpect hidden Quit");
    // The title shows a solved cube, so the scramble seen after the next tap must come from the
    // stored text.
    EXPECT_TRUE(is_solved());
    app->tap("Practice");
    EXPECT_TRUE(before._IsSameInfo(snapshot()));

    // And across a restart, whatever way the cube faced.
    app->tap("Quit");
    const std::string stored = settings().get_string("practice_pelmo_cube_info");
    restart();
    play("open 11\nwait 0.5\ntap Quit\nwait 0.5");
    // Leaving practice stores the cube being left, so the text from before the restart is written
    // back only after that.
    settings().set_string("practice_pelmo_cube_info", stored);
    cube().object().set_local_euler({-120, 10, 95});
    app->tap("Practice");
    EXPECT_TRUE(before._IsSameInfo(snapshot()));
}

TEST_F(TwistyCube, AChallengeAllowsAsManyTurnsAsItsScrambleAndAnUndoGivesOneBack) {
    // The steps fall between levels 4 and 5 and between 12 and 13, so both sides of each are
    // tried. The largest level shows the upper limit of 30.
    for (const auto [level, turns] :
         {std::pair{0, 0}, {1, 1}, {4, 1}, {5, 2}, {12, 2}, {13, 3}, {61, 5}, {INT_MAX, 30}})
        EXPECT_EQ(MainController::StepsForLevel(level), turns) << level;
    int progress = 0, block = 0;
    // Progress counts the levels done within the current block: level 4 is the last of a block of
    // 4 and gives 3 of 4, and level 5 opens a block of 8 at 0.
    for (const auto [level, expected] :
         {std::pair{1, IVec2{0, 4}}, {4, {3, 4}}, {5, {0, 8}}, {12, {7, 8}}, {INT_MAX, {2, INT_MAX}}}) {
        settings().set_int("current_play_level", level);
        MainController::GetProgressBarProgress(progress, block);
        EXPECT_EQ(IVec2(progress, block), expected) << level;
    }

    settings().set_int("current_play_level", 5);
    app->tap("ChallengeTool");
    EXPECT_EQ(game().stepLeft, 2);
    // Without the setting the level falls back to its default, which allows a single turn.
    settings().erase("current_play_level");
    // An undo made in practice does not carry over into the challenge.
    game().ShowInterface(Type::Practice);
    swipe({-1, 1, -sticker_out}, {0, 1, -sticker_out});
    app->tap("Undo");
    app->wait(0.5f);
    app->tap("ChallengeTool");
    play("wait 1.5\nexpect text TurnsLeft 1 turn left\nexpect hidden Scramble\nexpect hidden Reset");
    // The challenge's own scramble is not in the history, so the player cannot undo it.
    EXPECT_EQ(cube().rotateActionHistory.size(), 0u);

    swipe({-1, 1, -sticker_out}, {0, 1, -sticker_out});
    EXPECT_EQ(game().stepLeft, 0);
    EXPECT_FALSE(cube().rotatable);
    // With no turns left the cube must ignore this slide, so the history stays at the one turn
    // already made.
    swipe({-1, 0, -sticker_out}, {0, 0, -sticker_out});
    EXPECT_EQ(cube().rotateActionHistory.size(), 1u);

    app->tap("ChallengeUndo");
    app->wait(0.5f);
    EXPECT_EQ(game().stepLeft, 1);
    // Giving the turn back must also unlock the cube, which the next slide then proves.
    EXPECT_TRUE(cube().rotatable);
    swipe({-1, 0, -sticker_out}, {0, 0, -sticker_out});
    EXPECT_EQ(game().stepLeft, 0);
    EXPECT_FALSE(CompleteWholeCubeCondition(cube()).Complete() && game().interfaceType != Type::Game);
}

TEST_F(TwistyCube, ButtonsPressedDuringATurnLetItFinishFirst) {
    for (const char* button : {"Reset", "Scramble", "ChallengeTool", "Quit"}) {
        game().ShowInterface(Type::Practice);
        solve();
        app->drag({on_screen({-1, 1, -sticker_out}), on_screen({0, 1, -sticker_out})}, 0.05f);
        // Makes sure that the button is really pressed in the middle of a turn; otherwise the
        // checks below would prove nothing.
        ASSERT_FALSE(cube().rotateHelper.IsAnimationFinished()) << button;
        const PelmoCubeInfo turned = [] {
            PelmoCube& each = cube();
            return PelmoCubeInfo(each);
        }();
        app->tap(button);
        EXPECT_TRUE(cube().rotateHelper.IsAnimationFinished()) << button;
        // A turning layer hangs from the pivot for the time of its turn. Pieces left there would
        // keep moving with it and not with the cube, so the pivot must be empty or absent.
        EXPECT_FALSE(cube().object().find("Pivot") && cube().object().find("Pivot")->child_count() > 0)
            << button;
        cube().DoForEveryItem(
            [&](PelmoCubeItem& item) { EXPECT_EQ(item.object().parent(), &cube().object()); });
        if (std::string_view(button) == "Quit") {
            std::string error;
            const auto stored =
                PelmoCubeInfo::FromJson(settings().get_string("practice_pelmo_cube_info"), error);
            ASSERT_TRUE(stored && stored->FitsCube(cube(), error)) << error;
            // The interrupted turn has to be part of what is stored, so the stored cube must
            // differ from the solved one.
            EXPECT_FALSE(stored->_IsSameInfo(cube().originPositionInfo));
        }
        app->wait(0.5f);
    }
}

TEST_F(TwistyCube, TheHintLeavesTheStickersOnceAToolIsUsed) {
    for (const char* tool : {"Reset", "Scramble", "Undo"}) {
        // Opened again for each tool, because using one takes the hint away.
        play("open 11\nwait 1.5");
        ASSERT_TRUE(app->is_shown("Hint"));
        app->tap(tool);
        app->wait(0.5f);
        EXPECT_FALSE(app->is_shown("Hint")) << tool;
    }
}

TEST_F(TwistyCube, QuitFromTheTitleEndsTheApp) {
    // The first Quit only leads from practice to the title.
    app->tap("Quit");
    EXPECT_FALSE(app->phone().record().quit_requested);
    // Called directly because the title has no such button.
    game().OnQuitButtonClick();
    EXPECT_TRUE(app->phone().record().quit_requested);
}

// The same game on a channel with ads, which the plain fixture does without.
struct TwistyCubeWithAds : TwistyCube {
    TwistyCubeWithAds() : TwistyCube({.channel = app::Channel::Google}) {}
};

TEST_F(TwistyCubeWithAds, ScrambleResetAndUndoRunTheGate) {
    for (const char* button : {"Scramble", "Reset", "Undo"}) {
        // Leaves time for the ad of the round before to be over, which the next line makes sure
        // of.
        play("wait 3");
        ASSERT_FALSE(ads().isShowingInt);
        app->tap(button);
        EXPECT_TRUE(ads().isShowingInt) << button;
    }
}

}  // namespace
}  // namespace games::twistycube
