/*
 * Plays the memory game through a running app: a test opens it, taps cards and lets time pass,
 * then reads the manager's counters and cards. The helpers number the eighteen places from 0 to
 * 17, row by row, and learn from the dealt pictures which places belong together, so the tests
 * hold for any shuffle. The waits are set just short of or just past the game's own delays, so a
 * change to those delays shifts what is expected here.
 */
#include "games/boardpuzzles/memory/memory_card_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::memory {
namespace {

class Memory : public support::AppTest {
protected:
    MemoryCardManager& open(int game = 42) {
        app->open(game);
        app->run_frame();
        return *MemoryCardManager::instance;
    }
    // Six rows of three: place 7 is row 2, column 1.
    static Picture& card(MemoryCardManager& game, int place) {
        return *game.cardsarray[place / 3][place % 3];
    }
    void tap(MemoryCardManager& game, int place) { app->tap(card(game, place).object()); }
    /// The places of the pairs, in the order of their pictures.
    static std::vector<std::pair<int, int>> pairs_of(MemoryCardManager& game) {
        std::vector<std::pair<int, int>> pairs(MemoryCardManager::pairs, {-1, -1});
        for (int place = 0; place < 18; ++place) {
            // A pair starts as {-1, -1}, so the first place found with a picture fills first and
            // the next one fills second; a picture dealt on a single card would leave second at
            // -1.
            auto& [first, second] = pairs.at(card(game, place).id());
            (first < 0 ? first : second) = place;
        }
        return pairs;
    }
    static int face_up(MemoryCardManager& game) {
        int count = 0;
        for (int place = 0; place < 18; ++place) count += !card(game, place).back;
        return count;
    }
};

TEST_F(Memory, EveryDealHoldsEachPictureTwiceAndShuffles) {
    const std::vector<int> deck{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
    std::set<std::vector<int>> seen;
    for (int deal = 0; deal < 20; ++deal) {
        std::vector<int> shuffled = MemoryCardManager::ShufflePictures(deck);
        // Stored before the sort, which makes all deals equal.
        seen.insert(shuffled);
        std::ranges::sort(shuffled);
        ASSERT_EQ(shuffled, deck);
    }
    // At least 16 of the 20 deals must differ, which leaves room for a chance repeat.
    EXPECT_GT(seen.size(), 15u);

    for (const int game : {42, 50}) {
        MemoryCardManager& manager = open(game);
        for (const auto& [first, second] : pairs_of(manager)) {
            EXPECT_GE(first, 0);
            EXPECT_GT(second, first);
        }
    }
}

TEST_F(Memory, TapsAreRefusedWhileATryIsJudged) {
    MemoryCardManager& game = open();
    const auto pairs = pairs_of(game);
    const int a = pairs[0].first, b = pairs[1].first, c = pairs[2].first;

    tap(game, a);
    tap(game, a);  // already face up: counted once
    EXPECT_EQ(game.counter, 1);
    tap(game, b);
    app->wait(0.5f);
    tap(game, c);  // the mismatch is still on show
    EXPECT_EQ(game.counter, 2);
    EXPECT_EQ(face_up(game), 2);
    app->wait(0.7f);
    EXPECT_EQ(face_up(game), 0) << "a mismatch turns back after a second";
    EXPECT_TRUE(game.canrotate());

    tap(game, pairs[3].first);
    tap(game, pairs[3].second);
    app->wait(1.2f);
    tap(game, c);  // within the pause after a pair
    EXPECT_EQ(face_up(game), 2);
    app->wait(0.5f);
    tap(game, c);
    EXPECT_EQ(face_up(game), 3) << "a found pair stays face up";
    // Two taps for the mismatch, two for the pair and one for c; the refused taps are not counted.
    EXPECT_EQ(game.counter, 5);
}

TEST_F(Memory, APerfectGameCountsEighteenAndDealsAfresh) {
    MemoryCardManager& game = open();
    Object& first = game.firstPicture->object();
    for (const auto& [a, b] : pairs_of(game)) {
        tap(game, a);
        tap(game, b);
        app->wait(1.6f);
    }
    EXPECT_EQ(game.counter, 18);
    EXPECT_EQ(game.donePairs, 9);
    EXPECT_FALSE(game.winimage->is_active());
    // 1.6 s have passed since the last pair, and this makes 2.2.
    app->wait(0.6f);
    EXPECT_TRUE(game.winimage->is_active()) << "two seconds after the last pair";
    app->wait(1.2f);
    EXPECT_TRUE(game.loading->is_active());
    app->wait(3.2f);
    EXPECT_FALSE(game.loading->is_active());
    EXPECT_FALSE(game.winimage->is_active());
    EXPECT_EQ(game.counter, 0);
    EXPECT_EQ(game.donePairs, 0);
    EXPECT_EQ(face_up(game), 0);
    EXPECT_EQ(&card(game, 0).object(), &first) << "the first card is kept";
    app->run_frame();
    // The first card hangs under another parent, so 18 cards leave 17 here.
    EXPECT_EQ(game.mainparent->child_count(), 17) << "the old copies are gone";
    tap(game, 0);
    EXPECT_EQ(face_up(game), 1);
}

}  // namespace
}  // namespace games::memory
