#pragma once

#include "games/common/game.hpp"

namespace games::pills {

/// What can be picked up has one of these tags.
inline constexpr std::array<std::string_view, 4> pill_tags{"red", "green", "blue", "pink"};

/// Carries a pill under the first finger, at the height of its own object.
class TouchPills : public Behaviour {
public:
    Ref<Camera> camera;
    Sound holdclip, Dropclip;
    Ref<AudioSource> GameSoundsource;
    /// A full board, and the parent that it is put under.
    Template ButtonsPrefab;
    Ref<Object> MainGameObj;
    Event<Object&> picked_up;

    void RestartButtons();
    void Dropsound() { GameSoundsource->play_once(Dropclip); }

    void on_start() override { AllButtons = instantiate(ButtonsPrefab, MainGameObj.get()); }
    void on_frame() override;

private:
    void pick_up(Vec2 screen_point);
    void carry(Vec2 screen_point);
    void drop();

    Ref<Object> toDrag;
    /// The board in play.
    Ref<Object> AllButtons;
};

}  // namespace games::pills
