#pragma once

#include "games/common/game.hpp"

namespace games::labyrinth {

/// The three-ball maze: counts the balls in the goal, celebrates when all three are in, and
/// switches between tilting the phone and swiping the board.
class labyrinthMazeManager : public Behaviour {
public:
    static constexpr std::string_view control_key = "labyrinthmazecontrol";
    static inline Ref<labyrinthMazeManager> instance;

    /// Balls inside the goal zone now.
    int ball_counter = 0;
    Ref<Text> counterText;
    /// Completed mazes since the game opened.
    int counter = 0;
    Ref<Object> ball_one, ball_two, ball_three;
    /// At least three.
    std::vector<Ref<Object>> startpos;
    bool completetrigger = false;
    Ref<Object> confetti;
    bool tiltcontrol = true;
    bool swipecontrol = false;
    Ref<Object> tiltsprite;
    Ref<Object> swipesprite;
    Ref<Object> labyrinthmazemain;

    /// The control button.
    void switchcontrol();
    void OpenUrl(const std::string& url) { device().open_url(url); }

    /// A ball tells when it has come into the goal or gone out of it.
    void count_balls_in_goal();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    void apply_stored_control();
    void tilt_mode();
    void swipe_mode();
    void place_balls();
    Routine complete();
};

/// One of the maze's balls.
class labyrinthMazeScript : public Behaviour {
public:
    /// The tilt's force on the ball, per g.
    float speed = 24;
    Ref<Body> rb;
    Ref<AudioSource> ballrolling;

    bool is_in_goal() const { return in_goal_; }

private:
    void on_create() override { rb = object().get<Body>(); }
    void on_step() override;
    void on_trigger_enter(Object& other) override;
    void on_trigger_exit(Object& other) override;

    bool in_goal_ = false;
};

/// Tips the maze board by swiping, while the maze is in swipe mode.
class labyrinthMazeMove : public Behaviour {
public:
    static constexpr float steepest = 30;
    /// However fast the swipe, the board turns no faster, so that it never jumps past a ball.
    static constexpr float fastest_turn = 3;

    Touch touch;
    /// Degrees of tip per screen pixel of swipe, over 0.017453292.
    float speedModifier = 3;
    float RotX = 0;
    float RotY = 0;

    /// Lays the board flat again, keeping the swipe's angles for the next swipe.
    void level() { wanted_ = no_rotation; }

private:
    void on_frame() override;

    Quat wanted_ = no_rotation;
};

}  // namespace games::labyrinth
