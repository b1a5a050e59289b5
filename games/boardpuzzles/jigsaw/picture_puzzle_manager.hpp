#pragma once

#include "games/boardpuzzles/jigsaw/piece_look.hpp"
#include "games/boardpuzzles/jigsaw/touchable.hpp"

namespace games::jigsaw {

/// The jigsaw: the pieces of a picture stand assembled, scatter, and snap back into their places
/// one by one; then the next picture follows.
class PicturePuzzleManager : public GatedGame {
public:
    static constexpr int picture_count = 4;
    static inline Ref<PicturePuzzleManager> instance;

    Ref<AudioSource> placeSource, winSource, scatterSource, pickSource;
    int numberOfPuzzles = 0;
    int selectedPart = 0;
    /// A piece dropped closer than this to its place, in x and in y, snaps in.
    float combiningValue = 0.6f;
    Ease combiningCurve = Ease::OutBack;
    std::vector<Ref<Object>> puzzleParts, grills;
    std::vector<bool> placePieces;
    /// Stands in front of the pieces while they may not be taken.
    Ref<Object> upperTrigger;
    std::vector<Vec3> randomPositions;
    std::vector<Sprite> puzzle1Parts, puzzle2Parts, puzzle3Parts, puzzle4Parts;
    Ref<Object> allGrills, wintext;
    bool firstAttempt = true;
    bool isPartTaken = false;
    std::vector<Ref<Collider>> partsCollider;
    int currentSortingOrder = 0;
    Ref<Object> loading;
    /// A piece has snapped into its place; the whole picture is done.
    Event<int> placed;
    Event<> completed;

    void SelectedPiece(int part);
    void OnDrag(MyTouch& touch);
    void OnRelease(MyTouch& touch);
    void SetInput(bool val) { upperTrigger->set_active(!val); }
    void PictureCompleted() { start(FinishRoutine()); }
    void CheckPart();
    void DeactivateCollider();
    void ActivateCollider();
    void callloading() { loading->set_active(true); }
    void callads() { myintfunc(); }
    void AgainStart();

    void on_start() override;

private:
    void FirstInitialization();
    Routine RearrangementOfPuzzle();
    Routine ShuffleParts();
    Routine FinishRoutine();
    const std::vector<Sprite>& sprites_of(int picture) const;
    PieceLook& look(int part) const { return puzzleParts[static_cast<std::size_t>(part)]->get<PieceLook>(); }
};

}  // namespace games::jigsaw
