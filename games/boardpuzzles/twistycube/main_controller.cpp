/*
 * Drives the three screens of the cube game and keeps its counters and practice cube in the
 * settings. ShowInterface is where the screen changes: it finishes a hanging turn, sets whether
 * the cube may be turned, then prepares the cube for that screen. In a challenge, the cube's
 * rotation callback leads to OnPelmoCubeRotate, which moves stepLeft and locks the cube when no
 * turns are left. Listeners to changed hear of both kinds of change.
 */
#include "games/boardpuzzles/twistycube/main_controller.hpp"

namespace games::twistycube {
namespace {

constexpr int practice_scramble = 20;
constexpr int first_block = 4;
const Vec3 spin_axis{0, -1, 0};

struct Spin {
    float speed, drag;
};
constexpr Spin title_spin{0.2f, 1}, practice_spin{0.2f, 0.9f}, challenge_spin{7, 0.9f};

}  // namespace

// A counter at -1 has not been read yet. The reset has to come before that test, since cache
// refers to one of the three fields it clears.
int GameDataModel::cached(int& cache, const std::string& key) {
    if (cachedFrom != &settings()) {
        cachedFrom = &settings();
        gameOpenTime = practiceTime = ratingDialogShowTime = -1;
    }
    if (cache == -1) cache = settings().get_int(key);
    return cache;
}

// Goes through cached so that the count rises from the stored value, and writes it back at once.
// At the largest int it stays put.
void GameDataModel::add(int& cache, const std::string& key) {
    cache = saturating_add(cached(cache, key), 1);
    settings().set_int(key, cache);
}

void GameDataModel::AddRatingDialogShowTime() {
    add(ratingDialogShowTime, RATING_DIALOG_SHOW_TIME);
    // Keeps the open count of this moment, so a later count minus this one gives the openings
    // since.
    settings().set_int(LAST_RATING_OPEN_TIME, GetGameOpenTime());
}

void SceneAdapter::LoadAlgorithmsListScene() {
    lastScene = currentScene;
    currentScene = "AlgorithmsList";
    log_info("The list of algorithms is not part of this game");
}

void MainController::on_start() {
    instance = this;
    // A scene move fills lastScene, so coming back from one does not count as another opening.
    if (SceneAdapter::lastScene.empty()) GameDataModel::AddGameOpenTime();
    pelmoCube->onCubeRotateCallback.subscribe(*this, [this](PelmoCube&) { OnPelmoCubeRotate(); });
    ShowInterface(InterfaceType::Splash);
    OnPracticeButtonClick();
    OnUpsetButtonClick();
}

void MainController::OnPracticeButtonClick() {
    GameDataModel::AddPracticeTime();
    ShowInterface(InterfaceType::Practice);
}

void MainController::OnUpsetButtonClick() {
    pelmoCube->FinishTurn();
    pelmoCube->Upset(practice_scramble);
    // Drops the scramble from the history, so that undo cannot unwind it.
    pelmoCube->ClearUndoHistory();
    save_practice_cube();
    myintfunc();
}

void MainController::OnResetButtonClick() {
    pelmoCube->FinishTurn();
    pelmoCube->ResetPosition();
    save_practice_cube();
    myintfunc();
}

void MainController::OnUndoButtonClick() {
    // Raised only when Undo reports success, or the next real turn of a challenge would be counted
    // as an undo.
    if (pelmoCube->Undo()) isUndoing = true;
    myintfunc();
}

void MainController::OnQuitButtonClick() {
    switch (interfaceType) {
        case InterfaceType::Practice:
            // Saving has to come before ShowInterface, because the title screen resets this same
            // cube and the arrangement would be lost.
            pelmoCube->FinishTurn();
            save_practice_cube();
            return ShowInterface(InterfaceType::Splash);
        case InterfaceType::Game: return ShowInterface(InterfaceType::Splash);
        case InterfaceType::Splash: return device().quit();
    }
}

void MainController::ShowInterface(InterfaceType type) {
    // A turn still hanging on its pivot would be torn apart by the poses that follow.
    pelmoCube->FinishTurn();
    interfaceType = type;
    const bool is_playing = type != InterfaceType::Splash;
    pelmoCube->SetFingerRotateEnable(is_playing);
    // LevelInit sets this again for a challenge, where it depends on the turns left.
    pelmoCube->rotatable = is_playing;
    switch (type) {
        case InterfaceType::Splash:
            pelmoCube->HideColor({});
            pelmoCube->ResetPosition();
            pelmoCube->StartAutoRotate(spin_axis, title_spin.speed, title_spin.drag);
            break;
        case InterfaceType::Practice:
            pelmoCube->StartAutoRotate(spin_axis, practice_spin.speed, practice_spin.drag);
            pelmoCube->HideColor({});
            load_practice_cube();
            break;
        case InterfaceType::Game:
            LevelInit();
            pelmoCube->StartAutoRotate(spin_axis, challenge_spin.speed, challenge_spin.drag);
            break;
    }
    changed.raise();
}

// In 64 bits: a stored level near the largest int would overflow the doubling blocks.
int MainController::StepsForLevel(int level) {
    // Each block of levels is twice as long as the last and adds one turn: levels 1 to 4 give 1, 5
    // to 12 give 2, 13 to 28 give 3. A level of 0 or less gives 0.
    int steps = 0;
    for (std::int64_t covered = 0, block = first_block; covered < level; covered += block, block *= 2)
        ++steps;
    return steps;
}

void MainController::LevelInit() {
    pelmoCube->FinishTurn();
    pelmoCube->ResetPosition();
    // An undo made before the challenge began gives back no turn of it.
    isUndoing = false;
    // Upset gets this same number, so the scramble is as long as the turns allowed: 2 and 2 at
    // level 5.
    stepLeft = StepsForLevel(GameDataModel::GetCurrentLevel());
    completeCondition = std::make_unique<CompleteWholeCubeCondition>(*pelmoCube);
    completeCondition->HideIgnoreColor(pelmoCube->hideCubeQuadMaterial);
    pelmoCube->Upset(stepLeft);
    pelmoCube->ClearUndoHistory();
    set_rotatable(stepLeft > 0);
}

void MainController::OnPelmoCubeRotate() {
    if (interfaceType != InterfaceType::Game) return;
    // The exchange uses up the flag, so one undo gives back one turn: from 3 a turn leaves 2, and
    // undoing it makes 3 again.
    stepLeft += std::exchange(isUndoing, false) ? 1 : -1;
    set_rotatable(stepLeft > 0);
}

void MainController::set_rotatable(bool rotatable) {
    pelmoCube->rotatable = rotatable;
    changed.raise();
}

// Walks the same blocks as StepsForLevel and reports the level's place within its own, counted
// from 0. Level 13 loses 4, then 8, which leaves 1 in a block of 16, so the bar shows 0 of 16.
void MainController::GetProgressBarProgress(int& progress, int& maxProgress) {
    progress = GameDataModel::GetCurrentLevel();
    std::int64_t block = first_block;
    while (block < progress) {
        progress -= static_cast<int>(block);
        block *= 2;
    }
    // For the highest levels the block reaches 2147483648, one more than an int holds.
    maxProgress = static_cast<int>(std::min<std::int64_t>(block, std::numeric_limits<int>::max()));
    progress -= 1;
}

void MainController::save_practice_cube() {
    GameDataModel::SavePracticePelmoCubeInfo(PelmoCubeInfo(*pelmoCube).ToJson());
}

void MainController::load_practice_cube() {
    const std::string text = GameDataModel::GetPracticePelmoCubeInfo();
    if (text.empty()) return;
    std::string error;
    const std::optional<PelmoCubeInfo> info = PelmoCubeInfo::FromJson(text, error);
    // FitsCube runs only when parsing succeeded, so error comes from whichever step failed.
    if (!info || !info->FitsCube(*pelmoCube, error)) {
        log_warning("The saved practice cube is left out, since {}", error);
        // It is written over when practice is left, so it is kept aside first.
        settings().keep_aside(GameDataModel::PRACTICE_PELMO_CUBE_INFO);
        return pelmoCube->ResetPosition();
    }
    info->ApplyToCube(*pelmoCube);
}

}  // namespace games::twistycube
