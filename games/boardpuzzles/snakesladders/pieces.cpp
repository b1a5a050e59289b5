/*
 * Runs the dice throw, the token's walk and the camera's fit. A throw locks the dice, shuffles its
 * faces over several frames, settles whose turn is next and only then hands the thrower to the
 * manager. Tokens move frame by frame while permitted.
 */
#include "games/boardpuzzles/snakesladders/pieces.hpp"

#include "games/boardpuzzles/snakesladders/game_manager.hpp"

namespace games::snakesladders {
namespace {

constexpr int shuffle_frames = 21;
constexpr float shuffle_pause = 0.01f;
const Colour resting_dice{150.0f / 255, 150.0f / 255, 150.0f / 255, 150.0f / 255};

}  // namespace

void number_square::rolldice() {
    if (gameManager::instance->game_Over || !allow_Dice_Roll) return;
    start(Shuffle_Number_Square());
    rattle->play_once();
}

Routine number_square::Shuffle_Number_Square() {
    allow_Dice_Roll = false;
    int face = 0;
    for (int shown = 0; shown < shuffle_frames; ++shown) {
        face = rng().below(std::ssize(dice_Sides));
        image->sprite = dice_Sides[face]->sprite;
        co_await seconds(shuffle_pause);
    }
    gameManager& manager = *gameManager::instance;
    manager.dice_Number_Acheived = face + 1;
    // Kept before the turn passes, since both the event and the move need the side that threw.
    const int thrower = player_Throw;
    // Faces count from 0, so 5 is a six, which keeps the turn.
    if (face != 5) {
        if (player_Throw == 1) {
            player_Throw = 2;
        } else if (player_Throw == 2) {
            player_Throw = 1;
        }
    }
    thrown.raise(thrower, face + 1);
    if (thrower != 1 && thrower != 2) co_return;
    manager.change_Player_Position(thrower);
}

void number_square::on_frame() {
    image->colour = allow_Dice_Roll ? Colour{1, 1, 1, 1} : resting_dice;
}

void Follow_The_Path::on_start() {
    move_Permit_Granted = false;
    stand_on(waypoint_Index);
}

void Follow_The_Path::stand_on(int index) {
    object().set_position(way_Points.at(index)->position());
}

void Follow_The_Path::on_frame() {
    if (move_Permit_Granted) change_Position();
}

void Follow_The_Path::change_Position() {
    if (waypoint_Index >= std::ssize(way_Points)) return;
    const Vec3 target = way_Points[waypoint_Index]->position();
    const Vec3 here = object().position();
    const Vec2 to_go = Vec2(target) - Vec2(here);
    const float step = move_Speed * game_time().delta();
    // Landing exactly on a target within one step prevents overshoot, and a division by zero when
    // already there.
    const Vec2 moved =
        glm::length(to_go) <= step ? Vec2(target) : Vec2(here) + to_go / glm::length(to_go) * step;
    object().set_position({moved.x, moved.y, 0});
    const Vec3 left = object().position() - target;
    // The target's z counts too, so waypoints must lie at z 0. Listeners get the index just
    // reached, while `waypoint_Index` already names the next.
    if (glm::dot(left, left) < 1e-10f) reached.raise(waypoint_Index++);
}

void snake_and_Ladder_camera::on_frame() {
    _camera->size = sceneWidth / screen().width() * 0.5f * screen().height();
}

}  // namespace games::snakesladders
