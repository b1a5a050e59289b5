/*
 * Plays a level through from a seed and counts the shots. One random generator first fills in the
 * board's open colours and then draws the bubbles, so the order of those calls shapes the whole
 * game. Each shot is rehearsed on copies of the board through the same function that then plays
 * the chosen one for real.
 */
#pragma once

#include "engine/core/random.hpp"
#include "games/gridpuzzles/bubbleshooter/levels.hpp"

/// A patient player of bubble-shooter levels, on the game's own rules: it tries every aim with both of
/// its bubbles, and takes the shot that clears most, else the one that builds the biggest group.
namespace generators::bubbleshooter {

using namespace games::bubbleshooter;

inline constexpr float launcher_y = 23 - 708.7152f / 2, collision = 0.82f, speed = 80;
inline constexpr float lowest_aim = 35, highest_aim = 145, aim_step = 2;

inline Cells cells_of(const LevelData& level, engine::Random& random) {
    Cells cells;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const char ch = level.data[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (ch == '-') continue;
            BubbleType type = CharToType(ch);
            // A character without a fixed type takes one already placed by earlier cells, so the
            // scan order matters; the first such cell on an empty board gets C1.
            if (type == BubbleType::None) {
                const auto present = cells.unique_types();
                type = present.empty() ? BubbleType::C1 : random.pick(present);
            }
            cells.put({row, col}, type);
        }
    }
    return cells;
}

struct Landing {
    // Starts as true, so every early `return {}` in `fire` counts as a loss, including a flight
    // not final after 100 steps.
    bool lost = true;
    int cleared = 0;
    int group = 0;
    int row = 0;
};

/// Fires one bubble and settles the board.
inline Landing fire(Cells& cells, BubbleType type, float degrees) {
    const WHRectangle board = board_rectangle();
    Vec2 at{0, launcher_y}, direction = engine::direction_at(degrees);
    for (int step = 0; step < 100; ++step) {
        const Flight flight = flight_step(cells, board, speed, collision, at, direction, 0);
        direction = flight.direction;
        at = flight.at;
        if (!flight.final) continue;
        if (flight.reached_limit) return {};
        const auto cell = parking_cell(cells, board, at, 0);
        if (!cell) return {};
        cells.put(*cell, type);
        Landing landing{.lost = false, .row = cell->row};
        const auto chain = chain_at(cells, *cell, type);
        landing.group = static_cast<int>(chain.size());
        if (chain.size() >= 3) {
            for (const Index index : chain) cells.clear(index);
            landing.cleared = landing.group;
            // Asked only once the chain is gone, so bubbles it held up count too: a chain of 3
            // that frees 2 gives cleared 5, group 3.
            for (const Index index : unlinked(cells)) {
                cells.clear(index);
                ++landing.cleared;
            }
        }
        // Checked after clearing, so a bubble parked past the last row does no harm if its chain
        // vanishes.
        if (cells.max_row() >= rows) landing.lost = true;
        return landing;
    }
    return {};
}

/// The number of shots it took to clear the level, or none when the player lost.
inline std::optional<int> play(const LevelData& level, std::uint64_t seed, int most_shots = 400) {
    engine::Random random(seed);
    Cells cells = cells_of(level, random);
    const auto draw = [&] { return random.pick(cells.unique_types()); };
    BubbleType loaded = draw(), next = draw();
    for (int shot = 1; shot <= most_shots; ++shot) {
        struct Choice {
            float degrees = 90;
            bool swapped = false;
            int score = std::numeric_limits<int>::min();
        } best;
        for (const bool swapped : {false, true}) {
            for (float degrees = lowest_aim; degrees <= highest_aim; degrees += aim_step) {
                Cells trial = cells;
                const Landing landing = fire(trial, swapped ? next : loaded, degrees);
                if (landing.lost) continue;
                // Clearing 3 at row 5 scores 3000 + 120 - 60 = 3060; merely making a pair there
                // scores 80 - 60 = 20.
                const int score = landing.cleared * 1000 + landing.group * 40 - landing.row * 12;
                // Ties keep the earlier aim, and the unswapped bubble.
                if (score > best.score) best = {degrees, swapped, score};
            }
        }
        if (best.score == std::numeric_limits<int>::min()) return std::nullopt;
        if (best.swapped) std::swap(loaded, next);
        if (fire(cells, loaded, best.degrees).lost) return std::nullopt;
        // Must come before the next draw, which needs a type left on the board.
        if (cells.count() == 0) return shot;
        loaded = next;
        next = draw();
    }
    return std::nullopt;
}

}  // namespace generators::bubbleshooter
