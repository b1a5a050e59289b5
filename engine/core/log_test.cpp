/*
 * Checks where a long text is cut, what its note says and that a line with its prefix keeps to the
 * bound. The expected numbers follow from the length of the note, which is sized for the whole
 * text before the cut is chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

TEST(LogExcerpt, CutsOnACharacterBoundaryAndCountsWhatItLeftOut) {
    const std::string two_bytes = "\u00e9", three_bytes = "\u597d";
    struct Case {
        std::string text, expected;
    };
    // The three longer texts are all 31 bytes, so the room is 11. In the third case byte 11 lies
    // within the three-byte character and the cut falls back to 10; in the last it starts a
    // character and stays.
    const Case cases[] = {
        {std::string(30, 'a'), std::string(30, 'a')},
        {std::string(31, 'a'), std::string(11, 'a') + "... (20 more bytes)"},
        {std::string(10, 'a') + three_bytes + std::string(18, 'b'),
         std::string(10, 'a') + "... (21 more bytes)"},
        {std::string(11, 'a') + two_bytes + std::string(18, 'b'),
         std::string(11, 'a') + "... (20 more bytes)"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(log_excerpt(text, 30), expected) << text;
}

TEST(LogExcerpt, AHugeTextKeepsWithinItsBoundNoteIncluded) {
    const std::string text(8'000'000, 'x');
    const std::string excerpt = log_excerpt(text, 100);
    EXPECT_LE(excerpt.size(), 100u);
    // The text holds no dot, so the first one starts the note and its place is the number of bytes
    // kept.
    const std::size_t kept = excerpt.find('.');
    EXPECT_EQ(excerpt.substr(kept), fmt::format("... ({} more bytes)", text.size() - kept));
}

TEST(Log, EveryLineIsHeardWithinTheBoundOfALinePrefixIncluded) {
    std::vector<std::string> heard;
    const LogListener listener([&](LogLevel, std::string_view line) { heard.emplace_back(line); });
    const std::string stored_name(5000, 'n');
    log_info("{}", stored_name);
    log_warning("the drawing {} cannot be read", stored_name);
    log_info("short");
    ASSERT_EQ(heard.size(), 3u);
    // The note for 5000 bytes takes 21, so 2048 - 21 = 2027 are kept and 2973 left out.
    EXPECT_EQ(heard[0], std::string(max_log_line - 21, 'n') + "... (2973 more bytes)");
    EXPECT_LE(std::string("warning: ").size() + heard[1].size(), max_log_line);
    EXPECT_TRUE(heard[1].starts_with("the drawing nnn"));
    EXPECT_TRUE(heard[1].ends_with("more bytes)"));
    EXPECT_EQ(heard[2], "short");
}

}  // namespace
}  // namespace engine
