/*
 * Checks that `in_bands` hands out every index once, with counts too small to split as well as
 * larger ones.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/core/bands.hpp"

namespace engine {
namespace {

TEST(Bands, CoverEveryIndexOnceWhateverTheCount) {
    for (const int count : {0, 1, 15, 16, 17, 100, 1031}) {
        // Atomic, as bands may run at the same time on several threads.
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(count));
        std::atomic<int> bands = 0;
        in_bands(count, [&](int first, int end) {
            ++bands;
            EXPECT_LE(first, end);
            for (int i = first; i < end; ++i) ++visits[static_cast<std::size_t>(i)];
        });
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(visits[static_cast<std::size_t>(i)], 1) << count << ": " << i;
        // Even a count of 0 calls the work once, with an empty band.
        EXPECT_GE(bands, 1);
    }
}

}  // namespace
}  // namespace engine
