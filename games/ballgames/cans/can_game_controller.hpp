#pragma once

#include "games/common/item_row.hpp"

namespace games::cans {

/// Aims and throws the ball, changes the levels, and keeps the choice of can design.
class CanGameController : public GatedGame {
public:
    static inline const ItemLocks locks{"canhittex", 2, 5, &TavelSVManager::myboolforcanhitreward};
    static inline Ref<CanGameController> instance;
    static inline bool iscanhittexturereward = false;

    /// Counts on from the number that it starts with.
    Ref<Text> levelNo;
    Ref<Object> levelsParent;
    /// The direct children of a level are its cans.
    std::vector<Template> allLevels;
    Ref<AudioSource> blastSound, ballThrowSound, canHittingSound, canDroppingSound;
    Sound droppingSound, hittingSound;

    Vec3 ballSpwanPos{};
    Template ballPrefab;
    Ref<Object> parentObj;
    /// The ball that waits to be thrown. Before the start it only marks where balls appear.
    Ref<Object> ball;
    /// The impulse for each unit from the ball to `ballTarget`.
    float ballforce = 1;
    Ref<Object> ballTarget;

    MaterialPtr canmat;
    std::vector<TexturePtr> alltextures;
    std::vector<float> offsetvalue;
    Ref<Object> texturepanel;
    Ref<ItemRow> selectors;

    int currentLevel = 0;
    Ref<Object> myCurrentLevel;
    Event<Object&> ball_thrown;
    Event<> level_cleared;

    void StartGame() { gameHasStarted = true; }
    void bring_ball();
    bool AllGrounded() const;
    void GroupFallenCheck();
    void LoadNextLevel();
    static bool IsPointerOverUIObject() { return ui().is_pointer_over_element(); }

    void openpanel() { texturepanel->set_active(!texturepanel->is_active()); }
    void selecttexture(int a);
    void selecttexture_withoutad(int a) { selecttexture(a); }
    void canhittexturesrewardedbutton(int materialnumber);
    void givereward();
    void afterreward() { selectors->afterreward(); }
    void norewardedvideos() { selectors->norewardedvideos(); }

    void on_start() override;
    void on_frame() override;

private:
    void on_create() override;
    void gravityftn();
    void throw_ball();
    void set_up_level();
    Routine change_level();

    bool gameHasStarted = false;
    /// No level change is under way.
    bool flag = true;
    /// Level changes since the last interstitial gate.
    int abc = 0;
    /// The design in use, or being unlocked.
    int currentmat = 0;
};

/// Lets the levels change once the game has started.
class CanGameUI : public Behaviour {
public:
    void StartRoutine() { CanGameController::instance->StartGame(); }

    void on_start() override { StartRoutine(); }
};

}  // namespace games::cans
