/*
 * Drives a small world frame by frame and checks when behaviours wake, start, wait and die, and
 * how events treat their handlers. Diarist writes its callbacks into a diary shared by several
 * objects, so one list shows the order across them; Timer counts delayed calls and the steps of
 * its routines. Errors thrown in callbacks land in the log, where a test reads them back.
 */
#include "engine/engine.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

struct Diarist : Behaviour {
    explicit Diarist(Diary& book) : diary(book) {}

    void write(const std::string& what) { diary.push_back(object().name + " " + what); }
    void on_create() override { write("create"); }
    void on_enable() override { write("enable"); }
    void on_start() override { write("start"); }
    void on_disable() override { write("disable"); }
    void on_destroy() override { write("destroy"); }
    void on_message(const std::string& method, const std::string& text) override { write(method + text); }

    Diary& diary;
};

struct Timer : Behaviour {
    void tick() { ++ticks; }
    void tock() { ++tocks; }
    Routine count_frames() {
        while (true) {
            ++ticks;
            co_await next_frame();
        }
    }
    Routine nap(Wait wait) {
        co_await wait;
        ++tocks;
    }
    Routine nap_twice() {
        const RoutineId first = start(nap(seconds(0.5f)));
        co_await first;
        // The wait keeps just the address of this callable, so it must be a named variable that
        // lives in the coroutine's frame across the wait.
        const auto is_told = [this] { return ticks > 0; };
        co_await until(is_told);
        ++tocks;
    }

    int ticks = 0, tocks = 0;
};

struct Scene : support::EngineTest {
    // Ends the world while `diary` still exists; left to the base class, the last callbacks would
    // write into a vector already destroyed.
    ~Scene() override { runtime.reset(); }

    Diary diary;
};

TEST_F(Scene, ATemplateWakesOnceItIsWholeAndStartsInCreationOrder) {
    const Template pair{"Pair", [&](Object& root) {
                            Object& first = root.add_child("first");
                            root.add_child("second").add<Diarist>(diary);
                            first.add<Diarist>(diary);
                            root.add_child("sleeper").set_active(false);
                            root.child(2).add<Diarist>(diary);
                            EXPECT_TRUE(diary.empty());
                        }};
    Object& instance = instantiate(pair);
    EXPECT_EQ(instance.name, "Pair(Clone)");
    run_frames(2);
    // Components wake in the order they were added, not in the order of the children: the recipe
    // gives `second` its diarist first. The sleeper is inactive and stays silent.
    EXPECT_THAT(diary, ElementsAre("second create", "first create", "second enable", "first enable",
                                   "second start", "first start"));

    diary.clear();
    instance.child(2).set_active(true);
    run_frames(1);
    instance.child(2).set_active(false);
    instance.child(2).set_active(true);
    run_frames(1);
    EXPECT_THAT(diary, ElementsAre("sleeper create", "sleeper enable", "sleeper start", "sleeper disable",
                                   "sleeper enable"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesLinks) {
    Object& parent = create_object("parent");
    const Ref<Diarist> link = parent.add_child("child").add<Diarist>(diary);
    destroy(parent);
    destroy(parent);
    EXPECT_TRUE(link);
    run_frames(1);
    // New objects come before the check, so a link that took one of them for the old child would
    // show.
    create_object("heir").add_child("to the slot");
    EXPECT_FALSE(link);
    EXPECT_THROW(link->write("late"), std::logic_error);
    EXPECT_THAT(diary,
                ElementsAre("child create", "child enable", "child start", "child disable", "child destroy"));
}

TEST_F(Scene, AnExceptionEndsOnlyItsOwnCallback) {
    auto& timer = create_object("timer").add<Timer>();
    timer.call_after(0, [] {
        Ref<Object> {
            } -> set_active(true);
    });
    timer.call_after(0, &Timer::tick);
    run_frames(1);
    EXPECT_EQ(timer.ticks, 1);
    EXPECT_THAT(log.take_errors(), ElementsAre(testing::HasSubstr("engine::Object")));
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
    Object& frame =
        create_object("frame").set_local_position({1, 2, 3}).set_local_euler({10, 70, 0}).set_local_scale(2);
    Object& thing = create_object("thing").set_local_position({-4, 0, 1}).set_local_euler({0, 0, 30});
    // With the frame at scale 2, the thing needs a local scale of 0.5 to stay at 1 in the world.
    thing.set_parent(&frame);
    EXPECT_LT(glm::distance(thing.position(), Vec3{-4, 0, 1}), 1e-4f);
    EXPECT_LT(angle_between(thing.rotation(), euler(0, 0, 30)), 0.01f);
    EXPECT_LT(glm::distance(thing.world_scale(), Vec3{1}), 1e-4f);
    EXPECT_THROW(frame.set_parent(&thing), std::logic_error);
}

TEST_F(Scene, DelayedCallsStackSurviveDeactivationAndStopWithTime) {
    auto& timer = create_object("timer").add<Timer>();
    timer.call_after(1, &Timer::tick);
    timer.call_after(1, &Timer::tick);
    timer.call_after(1, &Timer::tock);
    timer.cancel_calls(&Timer::tock);
    timer.object().set_active(false);
    // A second takes 60 frames here. After 59 the calls are just short, two seconds with game time
    // stopped add nothing, and one more frame runs both ticks.
    run_frames(59);
    game_time().scale = 0;
    run_seconds(2);
    EXPECT_EQ(timer.ticks, 0);
    game_time().scale = 1;
    run_frames(1);
    EXPECT_EQ(timer.ticks, 2);
    EXPECT_EQ(timer.tocks, 0);
}

TEST_F(Scene, RoutinesBeginAtOnceAndEndOnDeactivation) {
    auto& timer = create_object("timer").add<Timer>();
    timer.start(timer.count_frames());
    EXPECT_EQ(timer.ticks, 1);
    run_frames(3);
    timer.object().set_active(false);
    timer.object().set_active(true);
    run_frames(3);
    // One tick at the start and three from the frames make 4; switching the object off ended the
    // routine, so the last three frames add none.
    EXPECT_EQ(timer.ticks, 4);
}

TEST_F(Scene, RoutinesWaitOnTimeOnEachOtherAndOnConditions) {
    auto& timer = create_object("timer").add<Timer>();
    timer.start(timer.nap_twice());
    run_seconds(1);
    EXPECT_EQ(timer.tocks, 1);
    timer.tick();
    run_frames(1);
    EXPECT_EQ(timer.tocks, 2);

    timer.stop(timer.start(timer.nap_twice()));  // the nap that it started goes on
    timer.start(timer.nap(real_seconds(0.2f)));
    game_time().scale = 0;
    run_seconds(1);
    // The third tock is the real-time nap, which ends though game time stands still; the fourth is
    // the orphaned nap of half a game second. Had the stopped routine gone on, its own tock would
    // make 5.
    EXPECT_EQ(timer.tocks, 3);
    game_time().scale = 1;
    run_seconds(1);
    EXPECT_EQ(timer.tocks, 4);
}

TEST_F(Scene, LoadingASceneSparesPersistentObjectsWhichStillGetMessages) {
    world().add_scene("Other", [] { create_object("newcomer"); });
    const Ref<Object> passing = create_object("passing");
    create_object("keeper").add<Diarist>(diary).object().keep_across_scenes();
    world().load_scene("Missing");
    world().load_scene("Other");
    // Loading and message are both posted, in this order, so the message arrives after the old
    // scene has gone.
    world().send_message("keeper", "Hello", "!");
    run_frames(1);
    EXPECT_FALSE(passing);
    EXPECT_NE(find_object("newcomer"), nullptr);
    EXPECT_THAT(diary, testing::Contains("keeper Hello!"));
}

TEST_F(Scene, AHandlerThatIsUnsubscribedOrOrphanedIsNotCalled) {
    Event<> event;
    int calls = 0;
    Object& owner = create_object("owner");
    Subscription later{};
    // Reads `later` by reference, since it gets its value on the next line. Its handler is passed
    // over in the same raise, or 100 would be added.
    event.subscribe([&] { event.unsubscribe(later); });
    later = event.subscribe([&] { calls += 100; });
    event.subscribe(owner, [&] { ++calls; });
    event.raise();
    destroy(owner);
    run_frames(1);
    event.raise();
    EXPECT_EQ(calls, 1);
}

TEST_F(Scene, AHandlerKeepsItsOwnStateFromOneRaiseToTheNext) {
    Event<int> event;
    std::vector<int> seen;
    // The count goes 1, 2, 3, giving 11, 12, 13; a handler copied afresh for each raise would give
    // 11 three times.
    event.subscribe([&seen, count = 0](int value) mutable { seen.push_back(value + ++count); });
    event.subscribe([&](int) { event.subscribe([](int) {}); });  // grows the list while it is walked
    for (int i = 0; i < 3; ++i) event.raise(10);
    EXPECT_EQ(seen, (std::vector{11, 12, 13}));
}

}  // namespace
}  // namespace engine
