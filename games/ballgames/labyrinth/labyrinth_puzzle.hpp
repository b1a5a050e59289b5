#pragma once

#include "games/common/game.hpp"

namespace games::labyrinth {

/// The one ball of the labyrinth: it rolls by the tilt, scores at the finish, and after the finish
/// or a hole starts again while the finish moves.
class labyrinthPuzzleScript : public Behaviour {
public:
    /// The tilt's force on the ball, per g.
    float speed = 24;
    Ref<Body> rb;
    Ref<Object> startpos;
    std::vector<Ref<Object>> finishPositions;
    Ref<Object> finishPrefab;
    bool finishdone = false;
    /// Finishes since the game opened.
    int counter = 0;
    Ref<Text> counterText;
    Ref<AudioSource> ballrolling;
    Ref<AudioSource> ballhit;

    void OpenUrl(const std::string& url) { device().open_url(url); }

private:
    void on_start() override;
    void on_step() override;
    void on_trigger_enter(Object& other) override;
    void on_contact(const Contact& contact) override;

    Routine restart();
    void move_finish();
};

}  // namespace games::labyrinth
