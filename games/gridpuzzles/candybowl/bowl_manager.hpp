#pragma once

#include "games/common/game.hpp"

namespace games::candybowl {

/// Puts a random level on the board, counts the candies in the bowl, and after a win brings the next.
class BallinBowlManager : public GatedGame {
public:
    static inline Ref<BallinBowlManager> instance;
    static constexpr std::string_view candy_tag = "Candy";

    std::vector<Template> Levels;
    /// The candy counter: collected, a slash, total.
    Ref<Text> DText;
    int TotalCandy = 0;
    int CurrentCandy = 0;
    bool isReady = false;
    /// The level's win has been handled.
    bool check = false;
    Ref<AudioSource> asource;
    Sound winclip, tickclip;
    Ref<Object> inslevel, maingame, loading;
    /// What shows `DText`.
    Ref<Object> counter_card;
    /// Raised at a win, and with the level's index as one appears.
    Event<> won;
    Event<int> level_placed;

    void callloading() { loading->set_active(true); }
    void callads() { myintfunc(); }
    /// Replaces the level with a random one.
    void next();
    /// Index 0 to 18.
    void replace_level(int index);
    void place_level(int index);
    Routine WaitForCandy();
    int level_index() const { return level_index_; }

    void on_start() override;
    void on_frame() override;

private:
    /// Shows the candies collected over the level's total; returns how many are still out.
    int count();

    int level_index_ = 0;
};

/// The bowl's trigger: a candy that falls in is counted and chimes.
class Collector : public Behaviour {
public:
    void on_trigger_enter(Object& other) override;
};

/// Shows one of a candy's looks, at random.
class RandomCandy : public Behaviour {
public:
    std::vector<Ref<Object>> candy;
    int RandomSelect = 0;

    void on_start() override;
};

}  // namespace games::candybowl
