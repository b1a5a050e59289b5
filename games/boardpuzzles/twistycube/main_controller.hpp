#pragma once

#include "games/boardpuzzles/twistycube/pelmo_cube.hpp"

namespace games::twistycube {

/// The cube's stored keys, with the counters read once for the whole run.
class GameDataModel {
public:
    static inline const std::string CURRENT_PLAY_LEVEL = "current_play_level";
    static inline const std::string GAME_OPEN_TIME = "game_open_time";
    static inline const std::string PRACTICE_TIME = "practice_time";
    static inline const std::string RATING_DIALOG_SHOW_TIME = "rating_dialog_show_time";
    static inline const std::string HAS_RATED = "has_rated";
    static inline const std::string LAST_RATING_OPEN_TIME = "last_rating_open_time";
    static inline const std::string PRACTICE_PELMO_CUBE_INFO = "practice_pelmo_cube_info";

    static inline int gameOpenTime = -1, practiceTime = -1, ratingDialogShowTime = -1;
    /// The settings that the counters were read from: a new run of the app reads them afresh.
    static inline const Settings* cachedFrom = nullptr;

    static int GetCurrentLevel() { return settings().get_int(CURRENT_PLAY_LEVEL, 1); }
    static void AddCurrentLevel() {
        settings().set_int(CURRENT_PLAY_LEVEL, saturating_add(GetCurrentLevel(), 1));
    }
    static int GetGameOpenTime() { return cached(gameOpenTime, GAME_OPEN_TIME); }
    static void AddGameOpenTime() { add(gameOpenTime, GAME_OPEN_TIME); }
    static int GetPracticeTime() { return cached(practiceTime, PRACTICE_TIME); }
    static void AddPracticeTime() { add(practiceTime, PRACTICE_TIME); }
    static int GetRatingDialogShowTime() { return cached(ratingDialogShowTime, RATING_DIALOG_SHOW_TIME); }
    static void AddRatingDialogShowTime();
    static bool HasRated() { return settings().has(HAS_RATED); }
    static void SetRated() { settings().set_int(HAS_RATED, 1); }
    static int GetLastRatingOpenTime() { return settings().get_int(LAST_RATING_OPEN_TIME); }
    static std::string GetPracticePelmoCubeInfo() { return settings().get_string(PRACTICE_PELMO_CUBE_INFO); }
    static void SavePracticePelmoCubeInfo(const std::string& json) {
        settings().set_string(PRACTICE_PELMO_CUBE_INFO, json);
    }

private:
    static int cached(int& cache, const std::string& key);
    static void add(int& cache, const std::string& key);
};

/// The names of the scenes that the cube's screens came from and went to.
struct SceneAdapter {
    static inline std::string currentScene = "Main";
    static inline std::string lastScene;

    /// There is no list of algorithms to show: this only notes the move.
    static void LoadAlgorithmsListScene();
    static const std::string& GetLastSceneName() { return lastScene; }
};

/// The cube game: a title screen, practice with a saved cube, and challenges of a few turns.
class MainController : public GatedGame {
public:
    enum class InterfaceType { Splash = 0, Game = 1, Practice = 2 };

    static inline Ref<MainController> instance;

    Ref<PelmoCube> pelmoCube;
    InterfaceType interfaceType = InterfaceType::Splash;
    bool isUndoing = false;
    int stepLeft = 0;
    std::unique_ptr<PelmoCubeCompleteCondition> completeCondition;
    /// Rises when the screen changes, and when the turns left change.
    Event<> changed;

    void OnPracticeButtonClick();
    void OnUpsetButtonClick();
    void OnResetButtonClick();
    void OnUndoButtonClick();
    void OnChallengeButtonClick() { ShowInterface(InterfaceType::Game); }
    void OnQuitButtonClick();

    void ShowInterface(InterfaceType type);
    void LevelInit();
    void OnPelmoCubeRotate();
    static void GetProgressBarProgress(int& progress, int& maxProgress);
    /// The turns that a challenge at this level allows.
    static int StepsForLevel(int level);

    void on_start() override;

private:
    void save_practice_cube();
    void load_practice_cube();
    void set_rotatable(bool rotatable);
};

}  // namespace games::twistycube
