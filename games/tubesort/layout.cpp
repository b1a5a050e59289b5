/*
 * Looks up where a level's tubes stand: a table gives each tube count its rows and a scene width,
 * and positions() turns the rows into points.
 */
#include "games/tubesort/layout.hpp"

#include "games/tubesort/rules.hpp"

namespace games::tubesort {

std::vector<Vec3> TubeLayout::positions() const {
    std::vector<Vec3> places;
    for (const Row& row : rows) {
        for (int i = 0; i < row.count; ++i)
            places.emplace_back(static_cast<float>(i) * row.spacing - row.half_span(), row.y, 0);
    }
    return places;
}

const TubeLayout* layout_for(int tube_count) {
    // The first entry holds 2 tubes and each later one holds one more, because the count less
    // `min_tubes` is the index; a new entry must keep that order. A row of three at 7.5 stands at
    // -7.5, 0 and 7.5.
    static const TubeLayout layouts[] = {
        {20, {{-10, 2, 10}}},
        {25, {{-10, 3, 7.5f}}},
        {30, {{0, 2, 10}, {-20, 2, 10}}},
        {30, {{0, 3, 7.5f}, {-20, 2, 10}}},
        {30, {{0, 3, 7.5f}, {-20, 3, 7.5f}}},
        {30, {{0, 4, 6}, {-20, 3, 7.5f}}},
        {30, {{0, 4, 6}, {-20, 4, 6}}},
        {30, {{0, 5, 6}, {-20, 4, 6}}},
        {30, {{0, 5, 6}, {-20, 5, 6}}},
        {35, {{0, 6, 6}, {-20, 5, 6}}},
        {35, {{0, 6, 6}, {-20, 6, 6}}},
        {45, {{5, 5, 7.5f}, {-15, 4, 8}, {-35, 4, 8}}},
        {45, {{5, 5, 7.5f}, {-15, 5, 7.5f}, {-35, 4, 8}}},
        {45, {{5, 5, 7.5f}, {-15, 5, 7.5f}, {-35, 5, 7.5f}}},
        {45, {{5, 6, 7}, {-15, 5, 7.5f}, {-35, 5, 7.5f}}},
        {45, {{5, 6, 7}, {-15, 6, 7}, {-35, 5, 7.5f}}},
        {45, {{5, 6, 7}, {-15, 6, 7}, {-35, 6, 7}}},
    };
    return tube_count < min_tubes || tube_count > max_tubes ? nullptr : &layouts[tube_count - min_tubes];
}

}  // namespace games::tubesort
