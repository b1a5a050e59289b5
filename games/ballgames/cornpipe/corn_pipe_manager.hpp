#pragma once

#include "games/common/game.hpp"

namespace games::cornpipe {

class CornRingController;

/// Runs the rounds: a track and a kernel pool for each, the finish request, the win count, and
/// between rounds the loading panel and the interstitial gate.
class CornPipeManager : public GatedGame {
public:
    static inline Ref<CornPipeManager> instance;

    Ref<CornRingController> player;
    /// A request to place the finish segment.
    bool trackFill = true;
    /// A round is running.
    bool gamestarted = false;
    Ref<AudioSource> collectsource;
    Sound collectclip;
    /// Segment markers passed in this round.
    int noofpipescounter = 0;
    /// Markers to pass before the finish is placed.
    int totalnoofpipes = 0;
    Ref<Text> noofgameswin;
    /// Rounds won since the game opened.
    int numbercounter = 0;
    Template pipegenerator;
    Template pipeprop;
    Ref<Object> tryagain;
    Ref<Object> wintext;
    Ref<Object> pginstance, ppinstance;
    Ref<Object> maingame;
    Ref<AudioSource> winsource, losesource;
    Ref<Object> loading;

    void GameOver();
    void reset();
    void callloading() { loading->set_active(true); }
    void callads() { myintfunc(); }

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    void start_round();
};

}  // namespace games::cornpipe
