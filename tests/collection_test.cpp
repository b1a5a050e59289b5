/*
 * Drives the whole app through its games and checks rules that span them: nothing left behind,
 * counters that follow the choice, a single win sound, and leaving or reopening at awkward
 * moments. Each test gets its own app at the menu on a new data folder, opens games by number,
 * plays scripts or random input, and leaves through the hub. Shuffles and monkey input draw from
 * one generator per test, so the order of calls decides what gets played.
 */
#include "app/catalogue.hpp"
#include "engine/platform/memory.hpp"
#include "engine/storage/settings_listener.hpp"
#include "games/ballgames/penalty/kick.hpp"
#include "games/ballgames/penalty/rounds.hpp"
#include "games/boardpuzzles/jigsaw/picture_puzzle_manager.hpp"
#include "games/boardpuzzles/pegsolitaire/peg_manager.hpp"
#include "games/common/sounds.hpp"
#include "games/gridpuzzles/candybowl/bowl_manager.hpp"
#include "tests/support/app_test.hpp"
#include "tools/playtest/monkey.hpp"

// What must hold for every game, whatever it is.
namespace {

using namespace engine;
using playtest::Driver;

// MONKEY_SEED repeats a run with other random input; without it the seed is 1. Text that does not
// start with a number makes std::stoull throw.
std::uint64_t seed() {
    const char* chosen = std::getenv("MONKEY_SEED");
    return chosen ? std::stoull(chosen) : 1;
}

std::vector<int> game_numbers() {
    std::vector<int> numbers;
    for (const app::CatalogueEntry& entry : app::catalogue()) numbers.push_back(entry.number);
    return numbers;
}

// Counts the parent too: an object with two childless children gives 3.
int count_objects(const Object& parent) {
    int count = 1;
    for (const Object* child : parent.children()) count += count_objects(*child);
    return count;
}

struct Collection : support::AppTest {
    // A submitted rating leaves this setting at 1 as well, after which the ReviewPanel stays away,
    // so it cannot interrupt a test that leaves many games in a row.
    Collection() : AppTest({.seed = seed()}) { settings().set_int("rtus", 1); }

    Random random{seed()};
};

TEST_F(Collection, OpeningEveryGameTwiceLeavesNothingBehind) {
    const auto census = [] {
        return std::array{count_objects(world().root()), Texture::living_count(), SoundClip::living_count()};
    };
    const auto play_all = [&] {
        std::vector<int> order = game_numbers();
        random.shuffle(order);
        for (const int game : order) {
            // Counted afresh before each game, so a leak is blamed on the game that caused it and
            // not on those after it.
            const auto at_menu = census();
            app->open(game);
            playtest::run_monkey(*app, random, 1);
            hub().BackFunction();
            app->wait(8);  // until the last sound and toast are over
            EXPECT_EQ(census(), at_menu) << "objects, textures and sounds after game " << game;
        }
        return memory_use().allocated;
    };
    // 4 << 20 is 4,194,304. The first round may fill whatever is kept for good; only growth in the
    // second round beyond this allowance fails.
    constexpr std::int64_t kept_log_and_tables = 4 << 20;
    const std::int64_t after_first_round = play_all();
    EXPECT_LT(play_all(), after_first_round + kept_log_and_tables);
}

TEST_F(Collection, ACountersPictureShowsTheItemInUseFromItsRow) {
    // The names are completed below: row "Soap" with item 1 gives "Soap1/Card/Picture", and
    // counter "Counter" gives "CounterPill/Picture". An empty opens_row adds no step after the
    // wait.
    struct Case {
        int game;
        const char* opens_row;
        const char* row;
        const char* counter;
    };
    for (const Case& each :
         {Case{5, "tap Designs\nwait 0.3", "Design", "LevelNumber"}, Case{18, "", "Soap", "Counter"},
          Case{19, "", "Kind", "Counter"}, Case{34, "", "Cookie", "Counter"}}) {
        app->open(each.game);
        play(fmt::format("wait 1\n{}", each.opens_row));
        const auto shown = [&] {
            return app->get(fmt::format("{}Pill/Picture", each.counter)).get<Image>().sprite;
        };
        const auto item = [&](int k) {
            return app->get(fmt::format("{}{}/Card/Picture", each.row, k)).get<Image>().sprite;
        };
        EXPECT_EQ(shown(), item(0)) << each.game;
        // Item 0 is in use at the start, so item 1 is tapped first to make a real change, and 0
        // then shows the way back.
        for (const int k : {1, 0}) {
            play(fmt::format("tap {}{}\nwait 0.3", each.row, k));
            EXPECT_EQ(shown(), item(k)) << each.game << " item " << k;
        }
    }
}

TEST_F(Collection, WinConfettiNeverCoversTheWordsOfItsCard) {
    struct Case {
        int game;
        const char* card;
        const char* words;
    };
    for (const Case& each : {Case{42, "WinImage", "WinImage/Words"}, Case{50, "WinImage", "WinImage/Words"},
                             Case{33, "ResultPanel", "Card/Title"}, Case{43, "ResultPanel", "Card/Title"},
                             Case{44, "YouWin", "YouWin/Words"}, Case{3, "YouWin", "YouWin/Words"}}) {
        SCOPED_TRACE(each.game);
        app->open(each.game);
        app->wait(0.5f);
        Object& card = *hub().GameOnPlay->find(each.card);
        // Activates the card and its parents up to the root, because an active object under an
        // inactive parent stays unseen.
        for (Object* shown = &card; shown; shown = shown->parent()) shown->set_active(true);
        app->wait(0.6f);  // the card has popped in, and the confetti flies

        const Bounds words = app->get(each.words).get<Text>().bounds();
        const float scale = screen().pixels_per_unit();
        const auto words_seen = [&] {
            const Bitmap shot = app->screenshot();
            std::vector<Pixel> seen;
            for (int y = static_cast<int>(words.min.y * scale); y < static_cast<int>(words.max.y * scale);
                 ++y) {
                for (int x = static_cast<int>(words.min.x * scale); x < static_cast<int>(words.max.x * scale);
                     ++x)
                    seen.push_back(shot.at(x, y));
            }
            return seen;
        };
        const std::vector<Pixel> with_confetti = words_seen();
        card.find("Confetti")->set_active(false);
        // One frame draws the card without its confetti. The words must rest between the two
        // shots, or the pixels would differ for another reason.
        app->run_frame();
        EXPECT_EQ(with_confetti, words_seen());
        hub().BackFunction();
    }
}

/// Jumps, last first, that leave a single peg anywhere: any such end is a win.
bool solve_pegs(const games::pegsolitaire::PegTable& table,
                std::vector<games::pegsolitaire::PegTable::Jump>& jumps) {
    if (table.totalBallsRemaining() == 1) return true;
    for (const auto& jump : table.jumps()) {
        // The jump is tried on a copy, so a dead end needs no undoing.
        games::pegsolitaire::PegTable next = table;
        next.make(jump);
        if (!solve_pegs(next, jumps)) continue;
        // Reached only on the way back from a solved position, so failed branches add nothing. A
        // solution A, B, C is stored as C, B, A.
        jumps.push_back(jump);
        return true;
    }
    return false;
}

TEST_F(Collection, AWinStartsOneWinSound) {
    using namespace games;
    struct Case {
        int game;
        /// The game's own win sound.
        std::function<Sound()> win_sound;
        /// Plays the winning move.
        std::function<void()> win;
    };
    // The sounds and moves are functions because the managers they read belong to a game that is
    // opened later, in the loop.
    const std::vector<Case> cases{
        {30, [] { return penalty::SoccerBall_Manager::instance->goalcheering->sound; },
         [] { penalty::Kickball::shareAI->on_trigger_enter(*find_tagged("goal")); }},
        {45, [] { return jigsaw::PicturePuzzleManager::instance->winSource->sound; },
         [this] {
             app->wait(2.5f);  // the pieces have scattered
             std::vector<bool>& placed = jigsaw::PicturePuzzleManager::instance->placePieces;
             placed.assign(placed.size(), true);
             jigsaw::PicturePuzzleManager::instance->CheckPart();
         }},
        {57, [] { return pegsolitaire::pegManager::instance->win_source->sound; },
         [this] {
             auto& game = *pegsolitaire::pegManager::instance;
             game.startNewGame(2);
             std::vector<pegsolitaire::PegTable::Jump> jumps;
             ASSERT_TRUE(solve_pegs(game.table, jumps));
             // Puts the first jump first again. Each jump is two taps, and a cell with x 3 and y 1
             // is "Hole31".
             std::ranges::reverse(jumps);
             for (const auto& jump : jumps) {
                 for (const auto cell : {jump.from, jump.to})
                     app->tap(fmt::format("Hole{}{}", cell.x, cell.y));
             }
         }},
        {59, [] { return candybowl::BallinBowlManager::instance->winclip; },
         [] {
             for (Object* candy : find_all_tagged(candybowl::BallinBowlManager::candy_tag))
                 candy->set_active(false);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.game);
        app->open(each.game);
        app->wait(1);
        const std::array win_sounds{each.win_sound(), sounds::fanfare()};
        int started = 0;
        // Listening begins before the win, so a sound started inside win() counts, and ends before
        // the game is left. A sound equal to both entries would add 2, so the game's own sound has
        // to differ from the fanfare.
        const Subscription listening = audio().started.subscribe(
            [&](const Sound& sound) { started += static_cast<int>(std::ranges::count(win_sounds, sound)); });
        each.win();
        EXPECT_TRUE(app->wait_until([&] { return app->is_shown("Confetti"); }, 2));
        // Leaves time for a second win sound to start and be counted.
        app->wait(0.5f);
        audio().started.unsubscribe(listening);
        EXPECT_EQ(started, 1);
        hub().BackFunction();
        app->wait(3);
    }
}

struct EachGame : Collection, testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Collection, EachGame, testing::ValuesIn(game_numbers()),
                         testing::PrintToStringParamName());

TEST_P(EachGame, CanBeLeftAtAnyMomentByEachWayOut) {
    for (const app::Channel channel : {app::Channel::Test, app::Channel::Google}) {
        restart({.seed = seed(), .channel = channel});
        // Built after the restart, since two of the actions are bound to the hub of the app now
        // running.
        for (const Action& leave :
             {action(hub(), &shell::TavelSVManager::BackFunction), Action([this] { app->press_back(); }),
              action(hub(), &shell::TavelSVManager::RandomGameFn)}) {
            app->open(GetParam());
            playtest::run_monkey(*app, random, random.between(0, 3));
            // The finger is still down while the game is left, and is lifted only afterwards.
            app->touch(0, TouchPhase::Began, screen().size() / 2.0f);
            app->run_frame();
            leave();
            app->lift(0);
            app->wait(3);
            EXPECT_FALSE(ads().loadingscreen->is_active() && !ads().isShowingInt);
        }
    }
}

TEST_P(EachGame, SurvivesWhateverIsStoredUnderItsKeys) {
    std::set<std::string> keys;
    // Listens through all the rounds, so a key first heard of in a later round is overwritten from
    // the next one on.
    const SettingsListener listener([&](std::string_view key) { keys.emplace(key); });
    app->open(GetParam());
    playtest::run_monkey(*app, random, 3);
    for (int round = 0; round < 4; ++round) {
        // The game is left before its keys are overwritten, so that it cannot store its own values
        // over them.
        hub().BackFunction();
        app->run_frame();
        for (const std::string& key : keys) {
            // The largest int overflows if 1 is added, -7 is no valid index or count, the text is
            // JSON that breaks off, and -1e30 lies far outside the range of int.
            if (round == 0) settings().set_int(key, std::numeric_limits<int>::max());
            if (round == 1) settings().set_int(key, -7);
            if (round == 2) settings().set_string(key, "{\"oops\":[");
            if (round == 3) settings().set_float(key, -1e30f);
        }
        app->open(GetParam());
        playtest::run_monkey(*app, random, 2);
        EXPECT_EQ(Driver::running_game(), GetParam());
    }
}

}  // namespace
