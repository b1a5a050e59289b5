/*
 * Runs the round of the jigsaw as a chain of routines: show the picture whole, scatter the pieces,
 * take drags until all are placed, celebrate, and start over with the next picture. Touches arrive
 * through SelectedPiece, OnDrag and OnRelease, which act on one held piece at a time. The flags in
 * placePieces decide which colliders come back and when the picture is done.
 */
#include "games/boardpuzzles/jigsaw/picture_puzzle_manager.hpp"

namespace games::jigsaw {
namespace {

const Vec3 jigsaw_gravity{0, -17, 0};
constexpr float show_seconds = 1, before_scatter = 1, scatter_seconds = 0.3f;
constexpr float pick_seconds = 0.1f, snap_seconds = 0.1f, follow_rate = 20;
constexpr float cover_delay = 0.5f, next_picture_delay = 1.5f;

}  // namespace

void PicturePuzzleManager::on_start() {
    instance = this;
    physics().gravity = jigsaw_gravity;
    // Must be chosen before FirstInitialization, which deals out the sprites of this picture.
    numberOfPuzzles = rng().below(picture_count);
    FirstInitialization();
}

const std::vector<Sprite>& PicturePuzzleManager::sprites_of(int picture) const {
    const std::array sets{&puzzle1Parts, &puzzle2Parts, &puzzle3Parts, &puzzle4Parts};
    return *sets.at(static_cast<std::size_t>(picture));
}

void PicturePuzzleManager::FirstInitialization() {
    wintext->set_active(false);
    upperTrigger->set_active(true);
    const std::size_t count = puzzleParts.size();
    if (firstAttempt) {
        placePieces.assign(count, false);
        partsCollider.resize(count);
        randomPositions.resize(count);
    }
    const std::vector<Sprite>& set = sprites_of(numberOfPuzzles);
    allGrills->set_local_rotation(no_rotation);
    for (std::size_t j = 0; j < count; ++j) {
        Object& part = *puzzleParts[j];
        if (firstAttempt) {
            partsCollider[j] = *part.find_below<Collider>().front();
            // Taken once, while the pieces still lie where the scene put them. On later pictures
            // they stand on their grills, and the scatter places would be lost.
            randomPositions[j] = part.position();
        }
        look(static_cast<int>(j)).set_sprite(set[j]);
        part.set_local_rotation(no_rotation);
    }
    firstAttempt = false;
    start(RearrangementOfPuzzle());
}

Routine PicturePuzzleManager::RearrangementOfPuzzle() {
    for (std::size_t j = 0; j < puzzleParts.size(); ++j) puzzleParts[j]->set_position(grills[j]->position());
    co_await seconds(show_seconds);
    start(ShuffleParts());
}

Routine PicturePuzzleManager::ShuffleParts() {
    co_await seconds(before_scatter);
    scatterSource->play();
    const int count = static_cast<int>(puzzleParts.size());
    std::vector<bool> given(puzzleParts.size(), false);
    for (int i = 0; i < count; ++i) {
        // Draws again until a free place turns up. One is always left, since i places are taken
        // out of count, so no two pieces share a place.
        int place = rng().below(count);
        while (given[static_cast<std::size_t>(place)]) place = rng().below(count);
        given[static_cast<std::size_t>(place)] = true;
        move_to(*puzzleParts[static_cast<std::size_t>(i)], randomPositions[static_cast<std::size_t>(place)],
                {.seconds = scatter_seconds});
    }
    // The trigger goes only when the flight is over, so that no piece is caught in mid-air.
    co_await seconds(scatter_seconds);
    upperTrigger->set_active(false);
    ActivateCollider();
}

void PicturePuzzleManager::SelectedPiece(int part) {
    if (placePieces.at(static_cast<std::size_t>(part))) return;
    selectedPart = part;
    Object& piece = *puzzleParts[static_cast<std::size_t>(part)];
    // A piece picked again right after a drop may still be shrinking, which would fight the growth
    // started below.
    cancel_tweens(piece);
    DeactivateCollider();
    isPartTaken = true;
    pickSource->play();
    look(part).sortingOrder = ++currentSortingOrder;
    scale_to(piece, Vec3{PieceLook::held_scale}, {.seconds = pick_seconds});
}

void PicturePuzzleManager::OnDrag(MyTouch& touch) {
    if (!isPartTaken) return;
    Object& piece = *puzzleParts[static_cast<std::size_t>(selectedPart)];
    const Vec3 target{touch.worldPosition.x, touch.worldPosition.y, 0};
    // At 60 frames a second this covers a third of the gap; from 0.05 s a frame it covers all of
    // it and never overshoots.
    piece.set_position(blend(piece.position(), target, std::min(1.0f, follow_rate * game_time().delta())));
}

void PicturePuzzleManager::OnRelease(MyTouch&) {
    if (!isPartTaken) return;
    const auto part = static_cast<std::size_t>(selectedPart);
    Object& piece = *puzzleParts[part];
    const Vec3 place = grills[part]->position();
    const Vec2 offset = glm::abs(Vec2(piece.position()) - Vec2(place));
    if (offset.x < combiningValue && offset.y < combiningValue) {
        move_to(piece, place, {.seconds = snap_seconds, .ease = combiningCurve});
        // Set before ActivateCollider and CheckPart below, which both read it.
        placePieces[part] = true;
        // Back to the bottom of the pile, beneath the loose pieces that have been picked up since.
        look(selectedPart).sortingOrder = 0;
        log_info("HHHHHHHHHHHHHH");
        placeSource->play();
        placed.raise(selectedPart);
    }
    scale_to(piece, Vec3{PieceLook::rest_scale}, {.seconds = snap_seconds});
    isPartTaken = false;
    ActivateCollider();
    CheckPart();
}

void PicturePuzzleManager::CheckPart() {
    if (std::ranges::all_of(placePieces, std::identity{})) start(FinishRoutine());
}

void PicturePuzzleManager::DeactivateCollider() {
    for (const Ref<Collider>& collider : partsCollider) collider->set_enabled(false);
}

void PicturePuzzleManager::ActivateCollider() {
    // Placed pieces stay off, so they cannot be pulled out again.
    for (std::size_t j = 0; j < partsCollider.size(); ++j) partsCollider[j]->set_enabled(!placePieces[j]);
}

Routine PicturePuzzleManager::FinishRoutine() {
    winSource->play();
    // The picture is shown off until the cover comes.
    wintext->set_active(true);
    completed.raise();
    call_after(cover_delay, &PicturePuzzleManager::callloading);
    call_after(cover_delay, &PicturePuzzleManager::callads);
    co_await seconds(next_picture_delay);
    // Every piece was put back to order 0 when placed, so counting can restart without a new pick
    // landing under an old one.
    currentSortingOrder = 0;
    AgainStart();
}

void PicturePuzzleManager::AgainStart() {
    loading->set_active(false);
    // Wraps round: picture 3 is followed by picture 0.
    numberOfPuzzles = (numberOfPuzzles + 1) % picture_count;
    FirstInitialization();
    // ActivateCollider reads these flags when the next scatter ends; left true, they would keep
    // all pieces out of reach.
    placePieces.assign(placePieces.size(), false);
}

}  // namespace games::jigsaw
