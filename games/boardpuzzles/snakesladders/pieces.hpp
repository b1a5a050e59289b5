#pragma once

#include "games/common/game.hpp"

namespace games::snakesladders {

/// The on-screen dice, and whose turn it is.
class number_square : public Behaviour {
public:
    static inline Ref<number_square> instance;

    /// Element k shows k + 1 pips.
    std::vector<Ref<SpriteRenderer>> dice_Sides;
    Ref<Image> image;
    Ref<AudioSource> rattle;
    /// 1 is the player, 2 the computer.
    int player_Throw = 1;
    bool allow_Dice_Roll = true;
    /// Who threw, and what, as the dice comes to rest.
    Event<int, int> thrown;

    void rolldice();
    Routine Shuffle_Number_Square();
    void res_game() { image->sprite = dice_Sides.at(5)->sprite; }

    void on_create() override { instance = this; }
    void on_start() override { res_game(); }
    void on_frame() override;
};

/// Walks its token along the waypoints while it has permission.
class Follow_The_Path : public Behaviour {
public:
    std::vector<Ref<Object>> way_Points;
    /// World units a second.
    float move_Speed = 1;
    int waypoint_Index = 0;
    bool move_Permit_Granted = false;
    /// Each time a waypoint is reached, with its index.
    Event<int> reached;

    void change_Position();
    /// On the waypoint, at once.
    void stand_on(int index);

    void on_start() override;
    void on_frame() override;
};

/// Keeps `sceneWidth` world units across the screen.
class snake_and_Ladder_camera : public Behaviour {
public:
    float sceneWidth = 10;

    void on_start() override { _camera = object().get<Camera>(); }
    void on_frame() override;

private:
    Ref<Camera> _camera;
};

}  // namespace games::snakesladders
