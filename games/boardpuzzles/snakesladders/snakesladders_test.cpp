/*
 * Drives the game through the running app, frame by frame, and checks walks, jumps, turns, wins,
 * sounds, the look of the dice and the things on the table. Most walks are staged: `set_off` puts
 * a token on a chosen square and starts a throw of known pips, so no test of a walk depends on the
 * random dice. The dice and the manager are reached through their static instances, and
 * `allow_Dice_Roll` turning true again is the sign that a walk is over.
 */
#include "games/boardpuzzles/snakesladders/game_manager.hpp"
#include "games/boardpuzzles/snakesladders/jumps.hpp"
#include "games/common/sounds.hpp"
#include "tests/support/app_test.hpp"

namespace games::snakesladders {
namespace {

class SnakesAndLadders : public support::AppTest {
protected:
    gameManager& open() {
        app->open(44);
        app->run_frame();
        return *gameManager::instance;
    }
    static number_square& dice() { return *number_square::instance; }

    /// Puts the side's token on `start` and sets off a throw of `pips` from there.
    static void set_off(gameManager& game, int start, int pips, int side = 1) {
        dice().stop_routines();  // the computer may have begun a throw
        (side == 1 ? game.second_Player : game.first_Player)->move_Permit_Granted = false;
        Follow_The_Path& token = side == 1 ? *game.first_Player : *game.second_Player;
        token.stand_on(start);
        // `waypoint_Index` names the square to walk to next, so a token standing on 22 needs 23.
        token.waypoint_Index = start + 1;
        (side == 1 ? game.first_player_Start_Waypoint : game.second_player_Start_Waypoint) = start;
        dice().player_Throw = side;
        // Locked as in a real throw; otherwise the wait in `walk` would find the dice free at once
        // and return before the token had moved.
        dice().allow_Dice_Roll = false;
        game.dice_Number_Acheived = pips;
        game.change_Player_Position(side);
    }
    /// Puts the player's token on `start` and walks a throw of `pips` from there.
    void walk(gameManager& game, int start, int pips) {
        set_off(game, start, pips);
        // A timeout fails the test but leaves only this helper, so the caller's own checks still
        // run.
        ASSERT_TRUE(app->wait_until([] { return dice().allow_Dice_Roll; }, 10));
    }
};

TEST_F(SnakesAndLadders, AWalkEndsWhereTheThrowAndTheBoardSay) {
    struct Case {
        int start, pips, end;
    };
    // The cases cover a plain walk (0 + 3), ladders (0 + 4 lands on 4 and climbs to 24), and
    // snakes (93 + 4 lands on 97 and slides to 7). 24 + 3 and 60 + 5 pass the snakes' heads on 26
    // and 63 without sliding, because only the square where a walk ends counts. 98 + 3 and 95 + 6
    // would both make 101, so the token stays where it was.
    for (const auto [start, pips, end] :
         {Case{0, 3, 3}, Case{0, 4, 24}, Case{93, 4, 7}, Case{22, 4, 8}, Case{24, 3, 27}, Case{60, 5, 65},
          Case{64, 6, 91}, Case{98, 3, 98}, Case{95, 6, 95}}) {
        gameManager& game = open();
        walk(game, start, pips);
        const Follow_The_Path& token = *game.first_Player;
        EXPECT_EQ(game.first_player_Start_Waypoint, end) << start << " + " << pips;
        // After a jump the next step must start from the jump's end: 0 + 4 leaves 25 here, not 5.
        EXPECT_EQ(token.waypoint_Index, end + 1) << start << " + " << pips;
        EXPECT_LT(glm::distance(token.object().position(), token.way_Points[end]->position()), 1e-4f);
        EXPECT_EQ(token.object().position().z, 0);
        EXPECT_FALSE(token.move_Permit_Granted);
        EXPECT_FALSE(game.game_Over);
    }
}

TEST_F(SnakesAndLadders, TheNextThrowCountsFromTheFootOfTheJump) {
    gameManager& game = open();
    walk(game, 0, 4);
    walk(game, game.first_player_Start_Waypoint, 2);
    // The first walk climbs from 4 to 24, and the second ends on 26, whose snake leads down 18
    // squares to 8. Counting from 4 instead would give 6.
    EXPECT_EQ(game.first_player_Start_Waypoint, 26 - 18);
}

TEST_F(SnakesAndLadders, TheLastSquareWinsAndTheGameStartsAgainThreeSecondsLater) {
    gameManager& game = open();
    walk(game, 98, 2);
    app->run_frame();
    EXPECT_TRUE(game.game_Over);
    EXPECT_TRUE(game.win_Dialog->is_active());
    EXPECT_TRUE(game.win_Dialog->child(0).is_active());
    EXPECT_FALSE(game.win_Dialog->child(1).is_active());
    EXPECT_EQ(game.win_Dialog->get<Canvas>().order, 100);

    dice().player_Throw = 2;  // the computer's turn comes up, but nobody may throw
    app->wait(2.8f);
    // The dice itself is free and it is the computer's turn, so `game_Over` is what holds the
    // throw back.
    EXPECT_TRUE(dice().allow_Dice_Roll);
    EXPECT_EQ(game.second_player_Start_Waypoint, 0);
    // The two waits come to 3.2 seconds, so the restart is caught between 2.8 and 3.2.
    app->wait(0.4f);
    EXPECT_FALSE(game.game_Over);
    EXPECT_FALSE(game.win_Dialog->is_active());
    EXPECT_EQ(game.first_player_Start_Waypoint, 0);
    EXPECT_EQ(game.first_Player->object().position(), game.first_Player->way_Points[0]->position());
}

TEST_F(SnakesAndLadders, AWinSoundsOnceWhoeverWinsAndTheStartSoundsNoWin) {
    std::vector<Sound> at_start;
    // Listening starts before the game opens, so that sounds played while the scene is being built
    // are caught as well.
    Subscription listening =
        audio().started.subscribe([&](const Sound& sound) { at_start.push_back(sound); });
    gameManager& game = open();
    app->run_frame();
    audio().started.unsubscribe(listening);
    // The computer's sound is read from its own message in the dialog, so the test follows
    // whichever sound that message holds.
    const Sound fanfare = sounds::fanfare(), lament = game.win_Dialog->child(1).get<AudioSource>().sound;
    EXPECT_EQ(std::ranges::count(at_start, fanfare), 0);
    EXPECT_EQ(std::ranges::count(at_start, lament), 0);

    int fanfares = 0, laments = 0;
    listening = audio().started.subscribe([&](const Sound& sound) {
        fanfares += sound == fanfare;
        laments += sound == lament;
    });
    // Each win leaves the dialog's messages as it showed them, for the next win to find.
    for (const int winner : {1, 2, 2, 1}) {
        SCOPED_TRACE(winner);
        // The previous win must have been cleared first, or its dialog would still be showing and
        // the frame loop below would end at once.
        ASSERT_TRUE(app->wait_until([&] { return !game.game_Over; }, 4));
        set_off(game, 98, 2, winner);
        for (int frame = 0; frame < 120 && !game.win_Dialog->is_active(); ++frame) {
            // Cleared before each frame, so the counts that remain belong to the single frame in
            // which the dialog appeared.
            fanfares = laments = 0;
            app->run_frame();
        }
        ASSERT_TRUE(game.win_Dialog->is_active());
        EXPECT_EQ(fanfares, winner == 1 ? 1 : 0);
        EXPECT_EQ(laments, winner == 2 ? 1 : 0);
    }
    audio().started.unsubscribe(listening);
}

TEST_F(SnakesAndLadders, ASixKeepsTheTurnAndEveryOtherThrowPassesIt) {
    gameManager& game = open();
    std::vector<std::pair<int, int>> throws;
    dice().thrown.subscribe([&](int side, int pips) { throws.emplace_back(side, pips); });
    int winner = 0;
    game.won.subscribe([&](int side) { winner = side; });
    // Plays a real game with random throws until someone wins. The bound of 36,000 frames only
    // keeps a game that never ends from hanging the test.
    for (int frame = 0; frame < 60 * 60 * 10 && winner == 0; ++frame) {
        if (game.dicethrowbtn->interactable) dice().rolldice();
        app->run_frame();
        // The button may be off during the player's turn, but it must never be on during the
        // computer's.
        ASSERT_TRUE(!game.dicethrowbtn->interactable || dice().player_Throw == 1);
    }
    ASSERT_NE(winner, 0);
    ASSERT_GT(throws.size(), 10u);
    // Each throw is judged by the one before it: after a 6 the same side must throw again, and
    // after anything else the other side must. A throw of (1, 6) must be followed by side 1, and
    // (1, 3) by side 2.
    for (std::size_t i = 1; i < throws.size(); ++i) {
        const auto [side, pips] = throws[i - 1];
        EXPECT_EQ(throws[i].first == side, pips == 6) << "throw " << i;
    }
    // The winner's square is still 100 here because the loop stops in the frame of the win, before
    // the restart puts it back to 0.
    EXPECT_EQ(winner == 1 ? game.first_player_Start_Waypoint : game.second_player_Start_Waypoint,
              last_square);
}

TEST_F(SnakesAndLadders, TheDiceCallsOnlyForThePlayersThrowAndTumblesWhileThrown) {
    gameManager& game = open();
    ASSERT_TRUE(app->wait_until([] { return dice().allow_Dice_Roll && dice().player_Throw == 1; }, 20));
    app->run_frame();
    Object& body = *app->find("DiceHolder")->find("Dice");
    EXPECT_TRUE(app->is_shown("TapToThrow"));

    dice().rolldice();
    app->run_frame();
    app->run_frame();
    EXPECT_FALSE(app->is_shown("TapToThrow"));
    app->wait(0.1f);
    EXPECT_GT(body.local_position().y, 20);
    EXPECT_NE(body.local_euler().z, 0);

    // Not while the game is won, though a throw is allowed.
    ASSERT_TRUE(app->wait_until([] { return dice().allow_Dice_Roll && dice().player_Throw == 1; }, 20));
    // Set by hand while the dice is free and the turn is the player's, so nothing but the end of
    // the game can hide the call.
    game.game_Over = true;
    app->run_frame();
    EXPECT_FALSE(app->is_shown("TapToThrow"));
}

TEST_F(SnakesAndLadders, TheWholeDiceIsDimmedWhileNoThrowIsAllowed) {
    open();
    const Object& dice_object = *app->find("DiceHolder")->find("Dice");
    // Whatever draws the dice: its image and anything laid over it.
    const auto colours = [&] {
        std::vector<Colour> seen;
        // An explicit stack visits the dice object and everything below it, so an overlay at any
        // depth is checked; objects without an image are passed over.
        std::vector<const Object*> todo{&dice_object};
        while (!todo.empty()) {
            const Object* each = todo.back();
            todo.pop_back();
            if (const Image* image = each->try_get<Image>()) seen.push_back(image->colour);
            for (const Object* child : each->children()) todo.push_back(child);
        }
        return seen;
    };
    // A throw under way would go on changing the dice while the test sets its flag by hand.
    dice().stop_routines();
    dice().player_Throw = 1;  // so that the computer does not throw
    constexpr float dim = 150.0f / 255;
    // Going from dimmed to bright and back shows that the colour follows the flag both ways.
    for (const bool allowed : {false, true, false}) {
        SCOPED_TRACE(allowed);
        dice().allow_Dice_Roll = allowed;
        app->run_frame();
        const std::vector<Colour> seen = colours();
        // With nothing collected, the loop below would pass without checking a colour.
        ASSERT_FALSE(seen.empty());
        for (const Colour colour : seen) {
            const float expected = allowed ? 1 : dim;
            EXPECT_FLOAT_EQ(colour.r, expected);
            EXPECT_FLOAT_EQ(colour.g, expected);
            EXPECT_FLOAT_EQ(colour.b, expected);
            EXPECT_FLOAT_EQ(colour.a, expected);
        }
    }
}

TEST_F(SnakesAndLadders, ATapOnTheDiceSoundsItsRattleAlone) {
    open();
    ASSERT_TRUE(app->wait_until([] { return dice().allow_Dice_Roll && dice().player_Throw == 1; }, 20));
    // Sounds are counted from here, so those played while opening the game do not matter and the
    // tap must add exactly one.
    const int before = audio().sounds_played();
    play("tap Dice");
    EXPECT_FALSE(dice().allow_Dice_Roll) << "the throw began";
    EXPECT_TRUE(dice().rattle->is_playing());
    EXPECT_EQ(audio().sounds_played() - before, 1);
}

TEST_F(SnakesAndLadders, WhatLiesOnTheTableIsInViewAndClearOfTheCardsAndTheButtons) {
    struct Case {
        IVec2 size;
        std::vector<const char*> things;
    };
    // One width at three heights: the squat screen leaves room beside the board, the tallest above
    // the cards.
    for (const auto& [size, things] :
         {Case{{540, 720}, {"hourglass", "pencil", "sparepawns", "loosesweets", "sweets"}},
          Case{{540, 960}, {"sweets", "mug"}}, Case{{540, 1260}, {"scorepad", "plant", "sweets", "mug"}}}) {
        // The things are placed from the screen's size while the scene is built, so each size
        // needs a fresh start.
        restart({.size = size});
        open();
        const auto on_screen = [](const Bounds& world) {
            const Vec3 low = main_camera().world_to_screen(world.min),
                       high = main_camera().world_to_screen(world.max);
            // Sorting the corners again keeps min below max even if the projection flips an axis.
            return Bounds{glm::min(low, high), glm::max(low, high)};
        };
        const auto overlap = [](const Bounds& a, const Bounds& b) {
            // The comparisons are strict, so boxes that merely touch do not overlap.
            return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
        };
        // A card's own face, not that of the badge on its glow.
        const auto face_of = [&](std::string_view card) {
            for (const Object* part : app->get(card).children())
                if (part->name == "Face") return part->get<Image>().bounds();
            return Bounds{};
        };
        const Bounds you = face_of("PlayerCard"), me = face_of("ComputerCard");
        for (const char* name :
             {"scorepad", "plant", "sweets", "mug", "hourglass", "pencil", "sparepawns", "loosesweets"}) {
            const Object* thing = app->find(name);
            // Checked both ways: a listed thing must be there, and one that is not listed must
            // have been left out.
            EXPECT_EQ(thing != nullptr, std::ranges::count(things, std::string_view(name)) == 1)
                << name << " at " << size.y;
            if (!thing) continue;
            const Bounds seen = on_screen(thing->get<SpriteRenderer>().bounds());
            EXPECT_TRUE(seen.min.x >= 0 && seen.max.x <= screen().width() && seen.min.y >= 0 &&
                        seen.max.y <= screen().height() - kit::hub_bar_height)
                << name << " at " << size.y;
            EXPECT_FALSE(overlap(seen, you) || overlap(seen, me)) << name << " at " << size.y;
        }
    }
}

}  // namespace
}  // namespace games::snakesladders
