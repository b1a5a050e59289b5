/*
 * Runs the number blocks game in the app and checks the dealing of numbers and the handling of
 * shared drags.
 */
#include "games/presstoys/numberblocks/blocks.hpp"
#include "tests/support/app_test.hpp"

namespace games::numberblocks {
namespace {

using NumberBlocks = support::AppTest;

TEST_F(NumberBlocks, NoNumberKeepsItsPlace) {
    app->open(35);
    const auto& labels = hub().GameOnPlay->get<NpManager>().cubettiText;
    std::set<std::string> shown;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Before the deal, label i belongs to number i + 1, so a match would mean a number that
        // stayed put.
        EXPECT_NE(labels[i]->text, std::to_string(i + 1));
        shown.insert(labels[i]->text);
    }
    EXPECT_EQ(shown.size(), 15u);
}

TEST_F(NumberBlocks, ABlockHeldByTwoFingersGetsItsOwnDampingBackWithTheLast) {
    play("open 35\nwait 1");
    const auto& body = app->get("Block15").get<Body2D>();
    // Block15 is the single block on top of the pyramid, free to be lifted.
    const float own_drag = body.drag, rest = body.object().position().y;
    play(
        "down 0 Block15\nwait 0.1\ndown 1 Block15\ndown 2 Block1\nwait 0.1\nmove 1 0.5 0.2\nmove 2 0.2 "
        "0.2\nup 0\nwait 1.5");
    EXPECT_NE(body.drag, own_drag);
    EXPECT_GT(body.object().position().y, rest + 3);
    EXPECT_LT(app->get("Block1").position().y, rest - 5);  // a third finger holds nothing
    play("cancel 1\nwait 0.1");
    // Exact equality holds because the stored value is written back without arithmetic.
    EXPECT_EQ(body.drag, own_drag);
}

}  // namespace
}  // namespace games::numberblocks
