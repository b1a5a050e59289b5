#pragma once

#include "games/tubesort/manager_tube.hpp"

namespace games::tubesort {

/// The flow of the game: taps, the win, level changes, music and sound, and three of the rewards.
class ColorSortGameManager : public GatedGame {
public:
    static constexpr int level_stars = 110;
    static inline Ref<ColorSortGameManager> instance;
    static inline bool isgivetube = false, iswatchgameplayvideo = false, isskiplevel = false;

    Ref<Object> activetubes, deactivetubes;
    Ref<Button> button_skip;
    int EmptyTubes = 0, FullTubes = 0;
    /// In the order in which they started.
    std::vector<Ref<ManagerTube>> tubesInGame;
    Ref<ManagerTube> selectedTube;
    Ref<Text> Level_text;
    Ref<Object> addedonebottle;
    Ref<Canvas> bgmycanvas;
    Ref<AudioSource> poursound, bottlesound;
    Sound bottleclicksound;
    std::vector<Sprite> bgs;
    Ref<Image> currentBackground;
    std::vector<Sprite> Caps_bottle;
    /// What a completed level pays.
    int totalstars = level_stars;
    Ref<Object> panel_toturial, winparticle;
    std::vector<Sprite> caps;
    Ref<Object> skiprewardicon, bottlerewardicon;
    Ref<Object> complttxt;
    Ref<Object> bgmusic;
    Ref<Image> musicbtn;
    Sprite bgmusicbtnon, bgmusicbtnoff;
    std::vector<Ref<Object>> bgsounds;
    Ref<Image> soundbtn;
    Sprite bgsoundbtnon, bgsoundbtnoff;
    Ref<AudioSource> particlesound;
    Ref<Object> nextlvlloading;
    /// Which of `Caps_bottle` the tubes get.
    int backgroundInd = 0;

    /// The time with the level-complete panel is up, and the stored level is about to advance.
    Event<> leaving_solved_level;

    // --- Play ---
    void join(ManagerTube& tube);
    void TubeClicked(ManagerTube& TubeObj);
    void drop_selected_tube();
    void AddEmpty();
    void AddFull();
    void RemoveEmpty() { --EmptyTubes; }
    void RemoveFull() { --FullTubes; }

    // --- Level changes ---
    /// Builds the level of the stored index afresh: during play, a restart.
    void nextLvl();
    void Next() { nextLvl(); }
    void skiplevel();
    void ageokbutton();
    /// Cuts the wait on the level-complete panel short.
    void hurry_completion();

    // --- Switches ---
    void toturialftn() { panel_toturial->set_active(false); }
    void musicbtnftn();
    void soundftn();

    // --- Rewards ---
    void giveExtraReward();
    void givetubereward();
    void hideextrarewardpanel();
    void watchgameplayvideo() { ask_for_reward(iswatchgameplayvideo); }
    void giveextrastars();
    void watchskiplevelvideo();
    void invokedisablebottletext();

    void on_start() override;

private:
    void on_create() override { instance = *this; }
    void begin_level();
    void resrtfunction();
    void changecaps();
    void test_for_win();
    Routine complete_delay();
    void leave_solved_level();
    void interAfterDelay() { myintfunc(); }
    void nxtlvlpdeactive() { nextlvlloading->set_active(false); }
    void disableonebottleadded() { addedonebottle->set_active(false); }
    void musicbtnftn2();
    void soundftn2();

    bool is_solved_ = false;
    RoutineId completion_ = RoutineId::None;
};

}  // namespace games::tubesort
