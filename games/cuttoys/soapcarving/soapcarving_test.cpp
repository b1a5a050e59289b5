/*
 * Plays the game through scripted drags and direct calls to the manager, and checks layers,
 * counts, sounds, locks and the resting knife. A stroke is a drag along the bar and a wait, long
 * enough for the knife to return over the start point and for a finished bar to be replaced.
 */
#include "games/cuttoys/soapcarving/manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::soapcarving {
namespace {

class SoapCarvingTest : public support::AppTest {
protected:
    SoapCarvingTest() { play("open 18\nwait 1"); }

    static manager& game() { return *manager::instance; }
    /// One stroke down the whole bar, and back to rest.
    void stroke(float seconds = 0.7f) { play(fmt::format("drag 0.55 0.25 0.55 0.85 {}\nwait 1.2", seconds)); }
    // Loose pieces still count here until they are destroyed, 3 s after their cut.
    static int pieces_tagged(std::string_view tag) {
        int count = 0;
        for (int k = 0; k < layer_count; ++k)
            for (Object* piece : game().layer(k).children()) count += piece->tag == tag;
        return count;
    }
};

TEST_F(SoapCarvingTest, EverySoapIsCarvedLayerByLayerAndComesBackWhole) {
    int shown = 0;
    game().layer_shown.subscribe([&](Object&) { ++shown; });
    for (int soap = 0; soap < 5; ++soap) {
        game().soapgeneration_withoutad(soap);
        app->run_frame();
        const std::string name = game().activeSoap->name;
        shown = 0;
        for (int layer = 0; layer < layer_count; ++layer) {
            ASSERT_EQ(game().soap_layer, layer) << name;
            ASSERT_TRUE(game().layer(layer).is_active());
            ASSERT_NEAR(game().knifeparent->position().y,
                        game().knifeparenttransform.position.y - layer * layer_height, 1e-5f);
            stroke();
            if (layer < layer_count - 1) {
                EXPECT_EQ(game().count_layer_elements, 0) << name << " layer " << layer;
            }
        }
        // place() switches the first two layers on without the event, which leaves four of the
        // six.
        EXPECT_EQ(shown, layer_count - 2) << name;
        // Picking another soap keeps the counter, so it grows by one for each bar carved.
        EXPECT_EQ(app->text("Counter"), std::to_string(soap + 1));
        EXPECT_EQ(game().activeSoap->name, name);
        EXPECT_EQ(game().soap_layer, 0);
        EXPECT_EQ(game().knifeparent->position(), game().knifeparenttransform.position);
    }
}

TEST_F(SoapCarvingTest, TheQuickestStrokeStillCutsEveryPieceOnItsWay) {
    const int total = game().total_layer_elements;
    // So short a drag lasts just a few frames, and the blade jumps over many pieces between them;
    // the sweep has to find those.
    stroke(0.03f);
    EXPECT_EQ(game().soap_layer, 1);
    // The wait of 1.2 s is shorter than the 3 s that loose pieces last, so the whole layer can
    // still be counted.
    EXPECT_EQ(pieces_tagged("notag"), total);
}

TEST_F(SoapCarvingTest, AStrokeSoundsOneCarveAPieceAndTheSlideOnlyNowAndThen) {
    constexpr float stroke_seconds = 0.7f, settle_seconds = 1.2f, slide_every = 0.18f;
    const int pieces = game().total_layer_elements;
    // With so many pieces, a slide for each one would go far over the limit below.
    ASSERT_GT(pieces, 50);
    const int before = audio().sounds_played();
    stroke(stroke_seconds);
    ASSERT_EQ(game().soap_layer, 1);
    // Beside the carve of each piece: the slide now and then, and the chime of the next layer.
    const int others = audio().sounds_played() - before - pieces;
    // At least one slide and the one chime.
    EXPECT_GE(others, 2);
    // The first slide and the chime, and then one for each full 0.18 s: 1.9 / 0.18 gives 10, so 12
    // at most.
    EXPECT_LE(others, 2 + static_cast<int>((stroke_seconds + settle_seconds) / slide_every));
}

TEST_F(SoapCarvingTest, PiecesCountOnceAndTheCountingTriggerShowsEveryLayer) {
    Object& first = game().layer(0).child(0);
    game().cut(first);
    game().cut(first);
    game().count_fallen(first);
    EXPECT_EQ(game().count_layer_elements, 1);

    const float height = game().knifeparent->position().y;
    for (int layer = 0; layer < layer_count - 1; ++layer) {
        // The first piece of layer 0 was counted above and is skipped, yet the layer still
        // completes. No stroke back is needed, as count_fallen() moves on by itself.
        for (Object* piece : game().layer(layer).children()) game().count_fallen(*piece);
        ASSERT_EQ(game().soap_layer, layer + 1);
        EXPECT_TRUE(game().layer(std::min(layer + 2, layer_count - 1)).is_active()) << layer;
        EXPECT_NEAR(game().knifeparent->position().y, height - (layer + 1) * layer_height, 1e-5f);
    }
    for (Object* piece : game().layer(layer_count - 1).children()) game().count_fallen(*piece);
    // Longer than the restart delay of 0.5 s, so the fresh bar is in place too.
    play("wait 0.7\nexpect text Counter 1");
}

TEST_F(SoapCarvingTest, AnUnlockedSoapComesBackAfterItIsFinishedAndFreeSoapsHaveNoLocks) {
    play(
        "expect shown SoapLock2\ntap SoapLock3\nawait setting soappp3 1\nexpect hidden SoapLock3\nexpect "
        "shown SoapLock4");
    EXPECT_EQ(game().soapno, 3);
    for (int layer = 0; layer < layer_count; ++layer) stroke();
    play("expect text Counter 1");
    EXPECT_EQ(game().activeSoap->name, "Lavender(Clone)");

    // With the flag off, opening the game again hides even the locks of soaps 2 and 4, which were
    // not unlocked.
    hub().myboolforsoapreward = false;
    play("open 18\nwait 1\nexpect hidden SoapLock2\nexpect hidden SoapLock4");
}

TEST_F(SoapCarvingTest, WithNoFingerTheKnifeGoesBackToRestAtItsHeight) {
    Object& knife = game().knifeparent->child(0);
    knife.set_local_position({-1, 0.4f, -2});
    play("wait 3");
    EXPECT_NEAR(knife.local_position().x, move::rest.x, 0.01f);
    EXPECT_NEAR(knife.local_position().z, move::rest.z, 0.01f);
    // Exact, because the easing adds zero to y.
    EXPECT_EQ(knife.local_position().y, 0.4f);
}

}  // namespace
}  // namespace games::soapcarving
