#pragma once

#include <set>

#include "games/tubesort/level.hpp"

namespace generators::tubesort {

using namespace games::tubesort;
using Tubes = std::vector<std::vector<int>>;

struct Move {
    std::size_t from;
    std::size_t to;
};

inline bool is_solved(const Tubes& tubes) {
    return std::ranges::all_of(tubes,
                               [](const auto& tube) { return tube.empty() || is_complete<int>(tube); });
}

/// The same for every order of the same tubes.
inline std::vector<int> fingerprint(const Tubes& tubes) {
    std::vector<int> codes;
    for (const auto& tube : tubes) {
        int& code = codes.emplace_back(0);
        for (const int colour : tube) code = code * (colour_count + 1) + colour;
    }
    std::ranges::sort(codes);
    return codes;
}

/// The legal pours that change anything, with those into an empty tube last.
inline std::vector<Move> useful_moves(const Tubes& tubes) {
    std::vector<Move> moves;
    for (std::size_t from = 0; from < tubes.size(); ++from) {
        const auto& source = tubes[from];
        if (source.empty() || is_complete<int>(source)) continue;
        const int run = top_run<int>(source);
        for (std::size_t to = 0; to < tubes.size(); ++to) {
            const bool only_changes_tube = tubes[to].empty() && run == std::ssize(source);
            if (to != from && !only_changes_tube && accepts<int>(tubes[to], run, source.back()))
                moves.push_back({from, to});
        }
    }
    std::ranges::stable_partition(moves, [&](Move move) { return !tubes[move.to].empty(); });
    return moves;
}

inline Tubes after(Tubes tubes, Move move) {
    auto& source = tubes[move.from];
    const auto run = static_cast<std::size_t>(top_run<int>(source));
    tubes[move.to].insert(tubes[move.to].end(), run, source.back());
    source.resize(source.size() - run);
    return tubes;
}

/// A depth-first search by the game's own pour rule.
class Solver {
public:
    /// Nothing when there is no solution, or none within the positions that it is willing to try.
    static std::optional<std::vector<Move>> solve(const Tubes& tubes) {
        Solver solver;
        if (!solver.search(tubes)) return {};
        return solver.moves_;
    }

private:
    static constexpr std::size_t max_positions = 3000;

    bool search(const Tubes& tubes) {
        if (is_solved(tubes)) return true;
        if (seen_.size() >= max_positions || !seen_.insert(fingerprint(tubes)).second) return false;
        for (const Move move : useful_moves(tubes)) {
            moves_.push_back(move);
            if (search(after(tubes, move))) return true;
            moves_.pop_back();
        }
        return false;
    }

    std::set<std::vector<int>> seen_;
    std::vector<Move> moves_;
};

}  // namespace generators::tubesort
