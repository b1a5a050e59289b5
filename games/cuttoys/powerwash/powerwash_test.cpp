/*
 * Plays the washing game in the running app, partly by touches and partly by calling the cleaner
 * directly. The fixture opens the game and waits, because game() needs SuperWashManager::Instance
 * to be set. wash_by_touch takes the player's place, while wash_points swaps in a mesh of known
 * points so that exact colours and counts can be checked. A win shows as allobjs going inactive.
 */
#include "games/cuttoys/powerwash/super_wash_manager.hpp"
#include "games/cuttoys/powerwash/washables.hpp"
#include "tests/support/app_test.hpp"

namespace games::powerwash {
namespace {

class PowerWashTest : public support::AppTest {
protected:
    PowerWashTest() { play("open 28\nwait 1"); }

    static SuperWashManager& game() { return *SuperWashManager::Instance; }
    /// Sprays to and fro over the object, as a player would, until it is clean or the time is up.
    float wash_by_touch(float most_seconds) {
        const Bounds seen = drawn_bounds(*game().targetObject);
        Rect area = Rect::nothing();
        // The bits of the number pick min or max on x, y and z: corner 5 is max x, min y, max z.
        // All eight are projected, since perspective decides which of them lie outermost on the
        // screen.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? seen.max.x : seen.min.x, corner & 2 ? seen.max.y : seen.min.y,
                          corner & 4 ? seen.max.z : seen.min.z};
            const Vec2 shown(main_camera().world_to_screen(at));
            area.min = glm::min(area.min, shown);
            area.max = glm::max(area.max, shown);
        }
        float spent = 0;
        app->touch(0, TouchPhase::Began, area.min + area.size() / 2.0f);
        // A row takes 21 steps of 0.05 seconds and the time limit is tested between rows, so the
        // result can pass it by about one row. Rows alternate in direction, and their heights
        // follow a sine between 0.05 and 0.95 of the area.
        for (int row = 0; spent < most_seconds && game().allobjs->is_active(); ++row) {
            const float v = 0.5f + 0.45f * std::sin(static_cast<float>(row) * 0.9f);
            for (int step = 0; step <= 20 && game().allobjs->is_active(); ++step) {
                const float u = row % 2 == 0 ? step / 20.0f : 1 - step / 20.0f;
                app->touch(0, TouchPhase::Moved, area.min + area.size() * Vec2{0.05f + 0.9f * u, v});
                app->wait(0.05f);
                spent += 0.05f;
            }
        }
        app->lift(0);
        app->wait(0.1f);
        return spent;
    }
};

TEST_F(PowerWashTest, EveryObjectCanBeWashedToItsWinFromWhereThePlayerStands) {
    for (int n = 0; n < 10; ++n) {
        game().selectobj_withoutad(n);
        app->wait(0.1f);
        const float seconds = wash_by_touch(150);
        EXPECT_FALSE(game().allobjs->is_active())
            << game().targetObject->name << " is " << Cleaner::clean << " clean";
        // This is tighter than the 150 seconds allowed above, so an object that comes clean too
        // slowly fails here and not on the win.
        EXPECT_LT(seconds, 60) << game().targetObject->name;
        app->wait(SuperWashManager::reload_delay + 0.1f);
        EXPECT_TRUE(game().allobjs->is_active());
        EXPECT_EQ(game().cs->filledimage->fill, 0);
    }
}

/// Gives the object in play a mesh of these points, on a turntable that stands still. Returns where
/// they are in the world.
std::vector<Vec3> wash_points(const std::vector<Vec3>& points) {
    MeshData mesh;
    for (const Vec3 point : points) mesh.add_vertex({.position = point});
    // Points are joined in threes; any left over, such as the last of 1000, stay vertices without
    // a triangle.
    for (std::uint32_t i = 0; i + 2 < mesh.vertices.size(); i += 3) mesh.add_triangle(i, i + 1, i + 2);
    Object& model = *SuperWashManager::Instance->targetObject->find("Model");
    model.get<MeshRenderer>().mesh = make_mesh(std::move(mesh));
    // Going up from Model, the parents are the washable, the turntable's Object and the turntable
    // itself. It is stopped so that the world positions returned below stay true.
    Object& turntable = *model.parent()->parent()->parent();
    turntable.get<Behaviour>().set_enabled(false);
    // Comes after the mesh is replaced, so that the cleaner starts on the new points.
    SuperWashManager::Instance->cs->StartCleaning();
    std::vector<Vec3> placed;
    for (const Vec3 point : points) placed.push_back(model.to_world(point));
    return placed;
}

TEST_F(PowerWashTest, TheJetCleansByDistanceWithinItsReach) {
    Cleaner& cleaner = *game().cs;
    const float r = cleaner.cleaningRadius;
    const Vec3 at = wash_points({{}, {r / 2, 0, 0}, {0, 0, r}, {5, 0, 0}, {5, 0, 1}, {5, 1, 0}}).front();
    cleaner.ColorVertecis(at);
    EXPECT_EQ(cleaner.colors[0].g, 1);
    EXPECT_EQ(cleaner.colors[0].r, 0);
    EXPECT_NEAR(cleaner.colors[1].g, 0.5f, 1e-5f);
    EXPECT_NEAR(cleaner.colors[1].r, 0.5f, 1e-5f);
    EXPECT_EQ(cleaner.colors[2].r, 1) << "exactly at the reach is out of it";
    // The second pass takes half of what was left: 0.5 + 0.5 times 0.5 is 0.75. That vertex still
    // does not count as clean, so the share is one in six.
    cleaner.ColorVertecis(at);
    EXPECT_NEAR(cleaner.colors[1].g, 0.75f, 1e-5f);
    EXPECT_NEAR(Cleaner::clean, 1 / 6.0f, 1e-5f);
    EXPECT_EQ(cleaner.filledimage->fill, Cleaner::clean);
    EXPECT_EQ(cleaner.mesh->data().vertices[1].colour.g, cleaner.colors[1].g);
}

TEST_F(PowerWashTest, TheWinComesWithThe980thCleanVertexOfAThousandAndCanComeAgain) {
    std::vector<Vec3> points;
    // Points 10 apart keep each spray to one vertex. The first 979 of 1000 make 97.9 per cent, and
    // the next one brings it to 98.
    for (int i = 0; i < 1002; ++i) points.push_back(Vec3{10.0f * static_cast<float>(i), 0, 0});
    points.resize(1000);
    points = wash_points(points);
    for (int i = 0; i < 979; ++i) game().cs->ColorVertecis(points[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(game().allobjs->is_active());
    game().pc->isPressing = true;
    game().cs->ColorVertecis(points[979]);
    EXPECT_FALSE(game().allobjs->is_active());
    EXPECT_FALSE(game().pc->isPressing);
    // Spraying again before the reload wins again: another reload follows a second after the first.
    int reloads = 0;
    // The second win comes a second after the first, so at 2.1 seconds one reload has happened,
    // and by 3.1 both have.
    game().object_placed.subscribe(*game().pc, [&](Object&) { ++reloads; });
    app->wait(1);
    game().cs->ColorVertecis(points[980]);
    app->wait(1.1f);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(game().allobjs->is_active());
    app->wait(1);
    EXPECT_EQ(reloads, 2);
}

TEST_F(PowerWashTest, PerfectIsTheFirstHitOfAFreshObjectUntilAMissOrALift) {
    std::vector<bool> changes;
    PlayerController::OnPerfectChange.subscribe(*game().pc,
                                                [&](bool perfect) { changes.push_back(perfect); });
    const Vec2 duck(main_camera().world_to_screen(game().targetObject->position() + Vec3{0, 0.9f, 0}));
    app->touch(0, TouchPhase::Began, duck);
    app->wait(0.5f);
    EXPECT_TRUE(game().pc->Perfect());
    app->touch(0, TouchPhase::Moved, duck + Vec2{0, 700});
    app->wait(0.8f);
    EXPECT_FALSE(game().pc->Perfect());
    app->touch(0, TouchPhase::Moved, duck);
    app->wait(0.5f);
    EXPECT_FALSE(game().pc->Perfect()) << "only the first hit after a set-up";
    app->lift(0);
    app->wait(0.1f);
    // One true in the whole run: coming back onto the object did not start a second perfect.
    EXPECT_EQ(std::ranges::count(changes, true), 1);
}

TEST_F(PowerWashTest, ALockedObjectIsUnlockedByItsVideoAndWithoutRewardsNoneIsLocked) {
    play(
        "expect shown ThingLock4\ntap ThingLock6\nawait setting washobject6 1\nexpect hidden ThingLock6\n"
        "expect shown Robot(Clone)");
    EXPECT_EQ(game().objecttoplace, 6);
    hub().myboolforwashitreward = false;
    play("open 28\nwait 1\nexpect hidden ThingLock4\nexpect hidden ThingLock9");
}

}  // namespace
}  // namespace games::powerwash
