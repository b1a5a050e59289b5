#pragma once

#include "games/boardpuzzles/pegsolitaire/peg_table.hpp"
#include "games/common/game.hpp"

namespace games::pegsolitaire {

inline Vec3 WorldPositionOfCoordinates(pegCoordinates cell) {
    return {cell.x - PegTable::centre.x, 0, PegTable::centre.y - cell.y};
}

class prgSolitiareBall : public Behaviour {
public:
    Event<> removed;

    /// A selected peg pulses.
    void SetSelected(bool state);
    void JumpToPosition(Vec3 target);
    void RemoveFromBoard();

    void on_start() override { currentColor = look().tint; }
    void on_frame() override;

private:
    MeshRenderer& look() const { return object().get<MeshRenderer>(); }
    void fly();

    bool ballSelected = false;
    bool jumpAndMove = false;
    /// Where the jump began, and where it ends.
    Vec3 currentPosition{}, destination{};
    Colour currentColor;
};

class pegManager : public GatedGame {
public:
    static inline Ref<pegManager> instance;

    Template BallPrefab, availableSlotPrefab;
    Ref<Object> MainParent, loading;
    Ref<Text> statusText;
    /// What shows the status text.
    Ref<Object> status_card;
    Ref<AudioSource> tick_source, win_source, lose_source, click_source, ploc_source;
    PegTable table;
    Event<> won;

    /// A new game from a random pattern, or from the given one.
    void resetButton();
    void startNewGame(int level);
    void generateAvailableSlots();
    void generateBalls();
    /// (0, 0), which is off the board, for anything but a hole.
    pegCoordinates selectedCoordinate(Object& hole) const;
    /// The rule for a tap on a cell.
    void generatePattern(pegCoordinates cell);
    void removeBall(pegCoordinates cell);
    void showProgress();
    void statusOnFinished(std::string status) { statusText->text = std::move(status); }
    void callloading() { loading->set_active(true); }
    void callads() { myintfunc(); }
    void OpenUrl(const std::string& url) { device().open_url(url); }

    void on_start() override;
    void on_frame() override;

private:
    void select(std::optional<pegCoordinates> cell);
    void make(const PegTable::Jump& jump);

    std::map<Handle, pegCoordinates> availableSlotsDict;
    std::map<pegCoordinates, Ref<prgSolitiareBall>> generatedBallsDict;
    /// Also those that have left the board.
    std::vector<Ref<Object>> ballsArray;
    std::optional<pegCoordinates> selectedCoordinates;
    bool gameOverStatus = false;
};

/// Keeps the board's width in view.
class pegSolitiareCamera : public Behaviour {
public:
    float sceneWidth = 10;

    void on_frame() override { fit(); }
    void fit() {
        object().get<Camera>().field_of_view = sceneWidth / screen().width() * 0.5f * screen().height();
    }
};

}  // namespace games::pegsolitaire
