#pragma once

#include "games/gridpuzzles/match3/game_data.hpp"

namespace games::match3 {

enum class GameState { Menu = 0, Playing = 1 };

/// Starts a game, keeps the score and the combo feedback, plays the music and the effects, and
/// answers the game's buttons. The game is endless and stores nothing.
class Match3Objs_Manager : public Utilities::Singletonscript<Match3Objs_Manager> {
public:
    /// World units a second.
    float swapSpeed = 9, fallSpeed = 8;
    bool preventInitialMatches = true;
    Ref<Text> scoreText, comboScoreText, comboMultiplierText, msgText;
    /// The labels' own `Animator`s, each with the trigger "pulse".
    Ref<Animator> comboPulse, msgPulse;
    std::unique_ptr<GameData> gameData;
    static inline GameState state = GameState::Menu;
    static inline bool soundMuted = false;
    /// Where sounds made by `PlaySfxInstance` go.
    Template sfxSourcePrefab{"sfxSource", [](Object& source) { source.add<AudioSource>(); }};

    void StartGame();
    static int score() { return instance()->_score; }
    static void set_score(int value);
    static void UpdateScore(int score);
    static void UpdateComboScore(int comboScore, int multiplier);
    static void ShowMsg(const std::string& msg);
    /// Ignored while the board is busy.
    void shuffle();
    /// Ignored while the board is busy.
    void Hintftn();
    static void PlayMusic(const Sound& clip, float volume);
    static void PlaySfx(const Sound& clip, float volume);
    void PlaySfxNonStatic(const Sound& clip) { PlaySfx(clip, 1); }
    static AudioSource& PlaySfxInstance(const Sound& clip, float volume);
    static void StopMusic();
    static void FadeOut(AudioSource& source);
    static void Mute(bool mute);
    static void ShowGemMenu(bool show);

protected:
    void on_create() override;
    void on_start() override;

private:
    Routine IEStartGame();
    Routine PlayMusicFade(Sound clip, float volume);
    Routine IEFadeOut(Ref<AudioSource> source);
    Routine ChangeGem();

    std::optional<RoutineId> changeGem, starting;
    int _score = 0;
    Ref<AudioSource> musicSource, sfxSource;
};

}  // namespace games::match3
