#pragma once

// Every position of a candy bowl level, searched on a board packed into bits. The game's `Board` is the
// model; this one plays by the same rules many times faster, so that crowded boards with several
// candies can be searched in full.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/gridpuzzles/candybowl/plan.hpp"

namespace generators::candybowl {

using games::candybowl::Direction;
using games::candybowl::IVec2;
using games::candybowl::Layout;
using games::candybowl::Swipe;

class PackedSearch {
public:
    /// A position is one number: six bits a block's pivot and four bits a candy's row.
    static constexpr std::size_t most_blocks = 8, most_candies = 4;
    static constexpr int most_cells = 64, most_rows = 14;

    /// The shortest win, or why the level is no good.
    struct Verdict {
        std::optional<std::vector<Swipe>> shortest_win;
        std::string rejected;
    };

    /// Candies must lie in columns of their own, as the levels deal them: one never lands on another.
    static bool can_pack(const Layout& layout) {
        if (layout.blocks.size() > most_blocks || layout.candies.size() > most_candies) return false;
        if (layout.width * layout.height > most_cells || layout.height > most_rows) return false;
        for (std::size_t i = 0; i < layout.candies.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (layout.candies[i].x == layout.candies[j].x) return false;
        return true;
    }

    explicit PackedSearch(const Layout& layout) : width_(layout.width), height_(layout.height) {
        for (const IVec2 wall : layout.walls) walls_ |= bit(wall);
        const auto cells = static_cast<std::size_t>(width_ * height_);
        for (const auto& placed : layout.blocks) {
            Piece piece{.letter = placed.letter, .cells = std::vector<Mask>(cells), .probes = {}, .ways = {}};
            const auto& shape = games::candybowl::shape_of(placed.kind);
            for (auto& way : piece.probes) way.assign(cells, 0);
            for (auto& way : piece.ways) way.assign(cells, false);
            for (int index = 0; index < width_ * height_; ++index) {
                const IVec2 pivot = cell_of(index);
                const auto at = static_cast<std::size_t>(index);
                bool inside = true;
                for (const IVec2 offset : shape.cells) {
                    inside = inside && is_inside(pivot + offset);
                    if (inside) piece.cells[at] |= bit(pivot + offset);
                }
                if (!inside) piece.cells[at] = 0;
                for (const Direction direction : games::candybowl::directions) {
                    const auto way = static_cast<std::size_t>(direction);
                    bool open = inside;
                    for (const auto& probe : shape.probes_towards(direction)) {
                        const IVec2 ahead = pivot + probe.cell + games::candybowl::step_of(direction);
                        open = open && is_inside(ahead);
                        if (open) piece.probes[way][at] |= bit(ahead);
                    }
                    piece.ways[way][at] = open;
                }
            }
            start_.pivots[pieces_.size()] = static_cast<std::uint8_t>(index_of(placed.pivot));
            pieces_.push_back(std::move(piece));
        }
        for (const IVec2 candy : layout.candies) {
            start_.rows[columns_.size()] = static_cast<std::int8_t>(candy.y);
            columns_.push_back(candy.x);
        }
        settle(start_, occupied(start_));
    }

    /// The shortest win, when the level has one, no more than `most_positions` positions and, from every
    /// position that can be reached, a way still to win.
    Verdict solve_without_dead_ends(std::size_t most_positions) const {
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (start_.rows[i] < 0) return {{}, "candy falls at once"};
        std::vector<Node> nodes{{start_, 0, {}}};
        std::unordered_map<std::uint64_t, std::uint32_t> seen{{key(start_), 0}};
        seen.reserve(most_positions * 2);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;  // from, to
        std::optional<std::uint32_t> first_win;
        for (std::uint32_t here = 0; here < nodes.size(); ++here) {
            const Position position = nodes[here].position;
            if (is_won(position)) {
                first_win = first_win.value_or(here);
                continue;
            }
            const Mask occupancy = occupied(position);
            for (std::size_t block = 0; block < pieces_.size(); ++block) {
                const Piece& piece = pieces_[block];
                const auto pivot = static_cast<std::size_t>(position.pivots[block]);
                for (const Direction direction : games::candybowl::directions) {
                    const auto way = static_cast<std::size_t>(direction);
                    if (!piece.ways[way][pivot] || (piece.probes[way][pivot] & occupancy) != 0) continue;
                    Position next = position;
                    const IVec2 step = games::candybowl::step_of(direction);
                    const auto moved =
                        static_cast<std::size_t>(static_cast<int>(pivot) + step.x + step.y * width_);
                    next.pivots[block] = static_cast<std::uint8_t>(moved);
                    settle(next, (occupancy & ~piece.cells[pivot]) | piece.cells[moved]);
                    auto [entry, is_new] =
                        seen.try_emplace(key(next), static_cast<std::uint32_t>(nodes.size()));
                    if (is_new) {
                        nodes.push_back({next, here, {piece.letter, direction}});
                        if (nodes.size() > most_positions) return {{}, "too many positions"};
                    }
                    edges.emplace_back(here, entry->second);
                }
            }
        }
        if (!first_win) return {{}, "no win"};
        if (!every_position_can_win(nodes, edges)) return {{}, "dead end"};
        std::vector<Swipe> path;
        for (std::uint32_t at = *first_win; at != 0; at = nodes[at].parent) path.push_back(nodes[at].swipe);
        std::ranges::reverse(path);
        return {std::move(path), {}};
    }

private:
    using Mask = std::uint64_t;

    struct Piece {
        char letter;
        /// By pivot cell: the cells it covers, none where it would stick out of the board.
        std::vector<Mask> cells;
        /// By direction, then by pivot cell: the cells that its probes look into, and whether all of
        /// them lie on the board.
        std::array<std::vector<Mask>, 4> probes;
        std::array<std::vector<bool>, 4> ways;
    };
    struct Position {
        std::array<std::uint8_t, most_blocks> pivots{};
        /// By candy; below zero once it is in the bowl.
        std::array<std::int8_t, most_candies> rows{};
    };
    struct Node {
        Position position;
        std::uint32_t parent;
        Swipe swipe;
    };

    bool is_inside(IVec2 cell) const {
        return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_;
    }
    int index_of(IVec2 cell) const { return cell.y * width_ + cell.x; }
    IVec2 cell_of(int index) const { return {index % width_, index / width_}; }
    Mask bit(IVec2 cell) const { return Mask{1} << index_of(cell); }

    Mask occupied(const Position& position) const {
        Mask mask = walls_;
        for (std::size_t block = 0; block < pieces_.size(); ++block)
            mask |= pieces_[block].cells[position.pivots[block]];
        for (std::size_t candy = 0; candy < columns_.size(); ++candy)
            if (position.rows[candy] >= 0) mask |= bit({columns_[candy], position.rows[candy]});
        return mask;
    }

    /// Candies drop straight down until something holds them; from the bottom row they fall through
    /// the ledge into the bowl. `occupancy` may still hold the candies where they were.
    void settle(Position& position, Mask occupancy) const {
        for (std::size_t candy = 0; candy < columns_.size(); ++candy) {
            int row = position.rows[candy];
            if (row < 0) continue;
            const int column = columns_[candy];
            occupancy &= ~bit({column, row});
            while (row > 0 && (occupancy & bit({column, row - 1})) == 0) --row;
            if (row == 0)
                row = -1;
            else
                occupancy |= bit({column, row});
            position.rows[candy] = static_cast<std::int8_t>(row);
        }
    }

    bool is_won(const Position& position) const {
        return std::all_of(position.rows.begin(),
                           position.rows.begin() + static_cast<std::ptrdiff_t>(columns_.size()),
                           [](std::int8_t row) { return row < 0; });
    }

    std::uint64_t key(const Position& position) const {
        std::uint64_t packed = 0;
        for (std::size_t block = 0; block < pieces_.size(); ++block)
            packed = packed << 6 | position.pivots[block];
        for (std::size_t candy = 0; candy < columns_.size(); ++candy)
            packed = packed << 4 | static_cast<std::uint64_t>(position.rows[candy] + 1);
        return packed;
    }

    bool every_position_can_win(const std::vector<Node>& nodes,
                                const std::vector<std::pair<std::uint32_t, std::uint32_t>>& edges) const {
        // The moves into each position, then back from the wins along them.
        std::vector<std::uint32_t> first(nodes.size() + 1);
        for (const auto& edge : edges) ++first[edge.second + 1];
        for (std::size_t i = 1; i < first.size(); ++i) first[i] += first[i - 1];
        std::vector<std::uint32_t> sources(edges.size()), filled(first.begin(), first.end() - 1);
        for (const auto& [from, to] : edges) sources[filled[to]++] = from;
        std::vector<bool> can_win(nodes.size());
        std::vector<std::uint32_t> winning;
        for (std::uint32_t i = 0; i < nodes.size(); ++i)
            if (is_won(nodes[i].position)) {
                can_win[i] = true;
                winning.push_back(i);
            }
        while (!winning.empty()) {
            const std::uint32_t won = winning.back();
            winning.pop_back();
            for (std::uint32_t source = first[won]; source < first[won + 1]; ++source) {
                const std::uint32_t earlier = sources[source];
                if (can_win[earlier]) continue;
                can_win[earlier] = true;
                winning.push_back(earlier);
            }
        }
        return std::ranges::find(can_win, false) == can_win.end();
    }

    int width_, height_;
    Mask walls_ = 0;
    std::vector<Piece> pieces_;
    std::vector<int> columns_;
    Position start_;
};

}  // namespace generators::candybowl
