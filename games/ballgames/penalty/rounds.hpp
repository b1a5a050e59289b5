#pragma once

#include "games/ballgames/penalty/shot.hpp"

namespace games::penalty {

/// One ball spot: sideways and (positive) depth.
struct Ball_XZ {
    int Ballx = 0;
    int Ballz = 18;
    bool WallKick = false;
};

/// The ball spots, the round's five icons and counters, the sounds and the summary.
class SoccerBall_Manager : public Behaviour {
public:
    static constexpr int shots_in_a_round = 5;
    static inline Ref<SoccerBall_Manager> instance;
    static inline bool GameEnd = false;
    static inline float CollectedPoints = 5;
    static inline Event<bool, bool> EventRecheckAllSound;

    Ref<Text> score;
    int numscore = 0;
    /// The goal trigger fired for the current shot.
    bool goaldone = false;
    float BallPosition_X = 0, BallPosition_Z = 0;
    int NumberOfBalls = 100;
    int InitialGKLevel = 0;
    int NextBallPosition = 0;
    std::vector<Ball_XZ> BallPos_XZ;
    /// The ball's collider, whose bounce is switched off for a moment after each shot.
    Ref<Collider> Ball_PM;
    float lively_bounce = 0.55f;
    Ref<AudioSource> kick, shot, goalcheering;
    Ref<Object> splash, winpart;
    int goalcounter = 0, misscounter = 0;
    Sprite goaled, notgoaled;
    std::vector<Ref<Image>> allimages;
    Ref<Object> finalscreen;
    Ref<Text> gaolcountertext, misscountertext;

    void NextBall(bool IsGoal);
    void closefinalscreen();
    void Do() { call_after(0.1f, &SoccerBall_Manager::DoNow); }
    void DoNow() { set_bounce(lively_bounce); }
    void goaltrue();
    void apply_spot(int index);

    void on_create() override;
    void on_start() override;

private:
    void set_bounce(float bounce) {
        if (Ball_PM) Ball_PM->set_bounce(bounce);
    }
};

/// Runs a task after a delay on behalf of an owner, who can cancel all of its pending tasks.
class Run : public Behaviour {
public:
    static void runAfter(const Referable& owner, Action task, float time);
    static void removeTasks(const Referable& owner);
    static void removeTask(const Referable& owner, const Run& task);
    static std::size_t pending(const Referable& owner);

    void runTask(const Referable& owner, Action task, float time);
    void cleanUp();

private:
    void _runTask();

    static inline std::map<Handle, std::vector<Ref<Run>>> _hash;
    Handle _owner{};
    Action _task;
};

/// Reacts to each decided shot: the next spot, the icon a second later, the next turn after four.
class ResetAfterFinish : public Behaviour {
public:
    Ref<SoccerBall_Manager> levelManager;
    float resetAfter = 4;
    bool RandomNewPos = false;

    void OnShootFinished(bool isGoal, Area area);
    void OnNewTurn();
    void myfunc();
    void myfunc2();

    void on_start() override;
};

/// Prepares each turn, and ends the round once its five shots are in.
class Demo_Kick : public GatedGame {
public:
    static inline Ref<Demo_Kick> share;
    static inline bool _isWallKick = false;
    static inline int initialGKLevel = 0;

    static bool IsWallKick() { return _isWallKick; }

    void Reset(bool shouldRandomNewPos);
    void OnClick_NewTurnRandomPosition() { Reset(true); }
    void OnClick_NewTurnSamePosition() { Reset(false); }
    void myfunc();
    /// Shows the summary and runs the interstitial gate once the round's fifth icon is filled.
    void end_round_if_done();

    void on_create() override { share = this; }
    void on_start() override;

private:
    Routine start_up();
};

}  // namespace games::penalty
