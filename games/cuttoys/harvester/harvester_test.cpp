/*
 * Plays both games as a player would, on the app itself: the fixture opens the game numbered by
 * the test parameter, waits a second, then reaches the script through the object named "Machine".
 * The tests take one of two ways through a field, either switching its crops off at a stroke, or
 * steering with a finger until they are gone. Nothing is cached between calls, since a field and
 * its crops are replaced in the course of a test.
 */
#include "games/cuttoys/harvester/mechine_script.hpp"
#include "tests/support/app_test.hpp"

namespace games::harvester {
namespace {

class HarvesterTest : public support::AppTest, public testing::WithParamInterface<int> {
protected:
    explicit HarvesterTest(app::Channel channel = app::Channel::Test) : AppTest({.channel = channel}) {
        play(fmt::format("open {}\nwait 1", GetParam()));
    }

    static MechineScript& game() { return game_root().find("Machine")->get<MechineScript>(); }
    static Object& machine() { return game().agent->object(); }
    static std::vector<Object*> crops() { return find_all_tagged("crop"); }
    static Vec2 on_screen(Vec3 point) { return Vec2(main_camera().world_to_screen(point)); }

    /// Clears the field in play, which brings on the next.
    void clear_field() {
        // A crop that is switched off no longer counts when the script looks for the tag, so this
        // looks to it just like a harvested field.
        for (Object* crop : crops()) crop->set_active(false);
        // The script checks for crops once a frame, so the next field is laid within this one.
        app->run_frame();
    }
    /// Holds a finger on the crop nearest to the machine, again and again, until none is left.
    int harvest_by_touch(float most_seconds) {
        // Kept to notice the change of field: once the script has laid another, the loop must not
        // go on and harvest that one too.
        const Ref<Object> field = game().field();
        const float reach_ahead = machine().get<Collider>().centre().z;
        int touches = 0;
        // Counts game time in steps of one touch, so a limit of 400 seconds allows at most 800
        // touches.
        for (float spent = 0; field == Ref<Object>(game().field()) && spent < most_seconds; spent += 0.5f) {
            const std::vector<Object*> left = crops();
            if (left.empty()) break;
            const Vec3 here = machine().position();
            const Object* nearest = *std::ranges::min_element(
                left, {}, [&](const Object* crop) { return glm::distance(crop->position(), here); });
            // Past the crop, so that the machine's front goes over it.
            const Vec3 beyond = nearest->position() + unit(nearest->position() - here) * reach_ahead;
            // One finger stays down throughout. Only its first touch is a press, which wakes the
            // agent; the later ones just move its goal.
            app->touch(0, touches++ == 0 ? TouchPhase::Began : TouchPhase::Moved, on_screen(beyond));
            app->wait(0.5f);
        }
        // Lifted so that another call can begin with a press again.
        app->lift(0);
        app->wait(0.5f);
        return touches;
    }
};

TEST_P(HarvesterTest, EveryCropOfEveryFieldCanBeReachedByTheMachine) {
    // A copy, because the list in the game is overwritten in the loop.
    const std::vector<Template> fields = game().Corps;
    ASSERT_GE(fields.size(), 3u);
    for (const Template& field : fields) {
        // With a single template left to pick from, the random choice is certain to lay this
        // field.
        game().Corps = {field};
        clear_field();
        const Ref<Object> laid = game().field();
        const std::size_t count = crops().size();
        EXPECT_GT(count, 150u) << field.name;
        harvest_by_touch(400);
        // A replaced field proves that the last crop went. If time ran out, the same field is
        // still there, and the message tells how many crops stand.
        EXPECT_NE(laid, Ref<Object>(game().field()))
            << field.name << ": " << crops().size() << " of " << count << " left";
    }
}

/// On the channel whose interstitial gate lets one through.
class HarvesterGateTest : public HarvesterTest {
protected:
    HarvesterGateTest() : HarvesterTest(app::Channel::Google) {}
};

TEST_P(HarvesterGateTest, ACropGoesALittleAfterItIsReachedAndAClearedFieldIsReplacedAtOnce) {
    std::vector<Ref<Object>> reached;
    game().crop_reached.subscribe([&](Object& it) { reached.emplace_back(it); });
    machine().set_position(crops().front()->position());
    app->wait(0.1f);
    ASSERT_FALSE(reached.empty());
    Object& crop = *reached.front();
    EXPECT_TRUE(crop.is_active());
    EXPECT_EQ(game().harvestingSound->pitch, MechineScript::pitch_in_crop);
    // With the 0.1 seconds before, 0.45 have passed, more than the 0.35 that a crop takes to go.
    app->wait(MechineScript::harvest_seconds);
    EXPECT_FALSE(crop.is_active());
    // Out of the crop altogether, the sound drops back.
    machine().set_position({0, 0, -6});
    app->wait(MechineScript::harvest_seconds + 0.1f);
    EXPECT_EQ(game().harvestingSound->pitch, 1);

    // Even while the gate declines, a new field follows, and the old one goes.
    ads().isShowingInt = true;
    // In the first round the flag is already set, so the gate declines. In the second it starts
    // cleared, and has to be set again by the interstitial that is let through.
    for (const bool gate_declines : {true, false}) {
        ads().isShowingInt = gate_declines;
        const Ref<Object> old_field = game().field();
        clear_field();
        app->run_frame();
        EXPECT_FALSE(old_field) << gate_declines;
        EXPECT_FALSE(crops().empty());
        EXPECT_TRUE(ads().isShowingInt);
    }
}

TEST_P(HarvesterTest, CropsReachedTogetherMakeOneRustle) {
    int reached = 0;
    game().crop_reached.subscribe([&](Object&) { ++reached; });
    const int before = audio().sounds_played();
    // Into the middle of the field, where the machine's front takes in many crops in one step.
    Vec3 middle{};
    for (const Object* crop : crops()) middle += crop->position() / static_cast<float>(crops().size());
    machine().set_position(middle);
    // Shorter than the 0.09 seconds that must lie between two rustles, so a second one cannot be
    // due yet.
    app->wait(0.05f);
    ASSERT_GT(reached, 4);
    EXPECT_EQ(audio().sounds_played() - before, 1);
}

TEST_P(HarvesterTest, AFingerHeldOnTheGroundDrivesTheMachineToThatPoint) {
    const Vec3 goal{2.5f, 0, -5};
    play(fmt::format("down 0 world {} {} {}\nwait 3", goal.x, goal.y, goal.z));
    EXPECT_LT(glm::distance(machine().position(), goal), 0.3f);
}

TEST_P(HarvesterTest, LiftingStopsTheMachineAndAFingerOnAControlDoesNotSteer) {
    const Vec3 start = machine().position();
    kit::add_text_button(app->get("Hud"), "Cover", {.size = Vec2{500}}, "", [] {});
    play("down 0 0.5 0.5\nwait 1\nup 0\nwait 0.5");
    EXPECT_LT(glm::distance(machine().position(), start), 0.01f);

    app->get("Cover").set_active(false);
    play("down 0 0.5 0.3\nwait 1");
    EXPECT_GT(game().agent->current_speed(), 1);
    // Leaves time to brake before the resting place is noted.
    play("up 0\nwait 0.6");
    const Vec3 stopped = machine().position();
    play("wait 1");
    EXPECT_LT(glm::distance(machine().position(), stopped), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(HarvesterAndMower, HarvesterTest, testing::Values(58, 63));
INSTANTIATE_TEST_SUITE_P(HarvesterAndMower, HarvesterGateTest, testing::Values(58, 63));

}  // namespace
}  // namespace games::harvester
