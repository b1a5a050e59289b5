/*
 * Checks the count from both ends: a worker that lets go piece by piece frees the waiter after the
 * last one, and a piece still held makes the wait run out.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/handed_work.hpp"

namespace engine {
namespace {

TEST(HandedWork, AWaitEndsOnceTheWorkerHasLetGoOfAllThatWasHanded) {
    std::atomic<int> results = 0;
    std::vector<HandedWork> handed(3);
    // The pieces move into the worker, so this thread holds none that would keep the count above
    // zero.
    std::jthread worker([&results, work = std::move(handed)]() mutable {
        for (HandedWork& piece : work) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++results;
            // What it was moved from is not let go of a second time when the list goes.
            const HandedWork done = std::move(piece);
        }
    });
    EXPECT_TRUE(wait_for_handed_work(4));
    EXPECT_EQ(results, 3) << "not before the last result";
    worker.join();
    EXPECT_TRUE(wait_for_handed_work(0)) << "the pieces moved from count for nothing";
}

TEST(HandedWork, WorkDroppedUndoneCountsAsDoneAndAStuckWorkerIsNotWaitedForEver) {
    auto dropped = std::make_unique<HandedWork>();
    dropped.reset();
    EXPECT_TRUE(wait_for_handed_work(0));

    const HandedWork stuck;
    // `stuck` lives until the test ends, so the count stays at 1.
    EXPECT_FALSE(wait_for_handed_work(0.05f));
}

}  // namespace
}  // namespace engine
