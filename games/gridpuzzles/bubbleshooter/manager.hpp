#pragma once

#include "games/gridpuzzles/bubbleshooter/bubble.hpp"
#include "games/gridpuzzles/bubbleshooter/levels.hpp"

namespace games::bubbleshooter {

/// A second store of bubbles by cell, which gives each a trigger as it is filed.
class BubbleStore : public BubbleGrid {
public:
    using BubbleGrid::BubbleGrid;

    void Set(Index index, BubbleController& bubble);
    /// Empties the cell.
    void Remove(Index index);
    void CheckClean() const {}
    /// Files every bubble again by where it stands; of two in one cell the later one stays.
    void Rebuild(const WHRectangle& rect);
    int Countt() const { return Count(); }

private:
    std::vector<Ref<BubbleController>> _tmpGrids;
};

/// The game's outer manager: the levels, the score and level labels, and the playfield, which a restart
/// replaces.
class managerBS : public Behaviour {
public:
    static inline Ref<managerBS> instance;
    static constexpr float bubbleSpeed = 80;
    static constexpr float shootingMinAngle = 35;
    /// Play is running: set when a playfield starts, cleared at a win or a loss.
    static inline bool gamerun = false;
    /// The level on the board, from 0.
    static inline int levelSelect = 0;

    using Index = bubbleshooter::Index;
    struct Finger {
        float x = 0;
        float y = 0;
    };

    Ref<Text> scoremultiple, levelscore;
    /// The width of the background, which the camera fits to the screen's width.
    float background_width = 0;
    /// What must stay in view, in the world, and the screen's edges that it keeps clear of, in pixels.
    Rect board_view;
    float clear_top = 0, clear_bottom = 0;
    Template prefab;
    Ref<Object> obj, parent, winparticles;
    /// The level text; when empty, the resource is read.
    std::optional<std::string> data;
    /// Bubbles burst in chains since the game opened.
    int score = 0;
    std::optional<BubbleStore> second_store;
    /// Of the second store; set in the template.
    int _rows = rows;

    void Load();
    /// Loads first if need be. None past the last level.
    const LevelData* GetLevel(int number);
    int Count() const { return _levels ? static_cast<int>(_levels->size()) : 0; }
    bool has_level_list() const { return _levels.has_value(); }

    void objinstantiate();
    /// At once out of play, and gone at the end of the frame.
    void objdestroy();
    /// The restart button: the same level again.
    void Restrt();
    void show_score();

    void on_create() override;
    void on_start() override;

private:
    void fit_camera() const;

    std::optional<std::vector<LevelData>> _levels;
    bool _loaded = false;
};

}  // namespace games::bubbleshooter
