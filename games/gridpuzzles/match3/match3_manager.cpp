/*
 * Starts games, keeps the score and its texts, and plays music and effects. A new game clears the
 * old board, pauses, fills the board, waits until the gems have landed and hands over to
 * Board::UpdateBoard, which unblocks touches. The static calls act on the one instance, so it must
 * exist before they are used. Sound fades and the changing gem of the menu run as routines on it.
 */
#include "games/gridpuzzles/match3/match3_manager.hpp"

#include "games/gridpuzzles/match3/board.hpp"
#include "games/gridpuzzles/match3/hint.hpp"
#include "games/gridpuzzles/match3/touch_system.hpp"

namespace games::match3 {
namespace {

constexpr float fade_step = 0.1f, start_pause = 0.1f;

void pulse(const Ref<Animator>& animator) {
    if (animator) animator->set_trigger("pulse");
}

}  // namespace

void Match3Objs_Manager::on_create() {
    Singletonscript::on_create();
    if (!is_instance()) return;
    musicSource = object().add<AudioSource>({.loops = true});
    sfxSource = object().add<AudioSource>();
}

void Match3Objs_Manager::on_start() {
    PlayMusic(GameData::GetAudioClip("bgm"), 1);
    StartGame();
}

void Match3Objs_Manager::StartGame() {
    Board& board = *Board::instance();
    // Hints go first, because they refer to gems that RemoveAllGems destroys.
    Hint::StopCurrentHint();
    Hint::StopHinting();
    Hint::instance()->hints.clear();
    board.RemoveAllGems();
    // A second new game before the first has filled its board replaces it.
    if (starting) stop(*starting);
    starting = start(IEStartGame());
}

Routine Match3Objs_Manager::IEStartGame() {
    set_score(0);
    Board::set_matchCounter(0);
    co_await seconds(start_pause);
    // Blocks touches through the fill; the update at the end lifts the block once it finds a move.
    TouchSystem::cancel = true;
    const float filled = Board::instance()->CreateBoard();
    co_await seconds(filled);
    state = GameState::Playing;
    Board::UpdateBoard();
}

void Match3Objs_Manager::set_score(int value) {
    Match3Objs_Manager& self = *instance();
    // Runs before _score changes, since the gain is the difference from the old total.
    UpdateComboScore(value - self._score, Board::matchCounter());
    self._score = value;
    UpdateScore(value);
}

void Match3Objs_Manager::UpdateScore(int score) {
    if (const auto& text = instance()->scoreText) text->text = fmt::format("{}", score);
}

void Match3Objs_Manager::UpdateComboScore(int comboScore, int multiplier) {
    Match3Objs_Manager& self = *instance();
    // The gain already includes the multiplier, so it is divided out again: 120 at a count of 2
    // shows "+60" and " x2". A count of 0 or 1 shows no multiplier.
    const int divisor = multiplier >= 2 ? multiplier : 1;
    if (self.comboScoreText) self.comboScoreText->text = fmt::format("+{}", comboScore / divisor);
    if (self.comboMultiplierText)
        self.comboMultiplierText->text = multiplier >= 2 ? fmt::format(" x{}", multiplier) : "";
    pulse(self.comboPulse);
}

void Match3Objs_Manager::ShowMsg(const std::string& msg) {
    Match3Objs_Manager& self = *instance();
    if (self.msgText) self.msgText->text = msg;
    pulse(self.msgPulse);
}

void Match3Objs_Manager::shuffle() {
    if (Board::is_busy()) return;
    Board& board = *Board::instance();
    // The shuffle ends with an update, which keeps the board blocked until it settles.
    Board::EnableUpdateBoard(true);
    board.start(board.ShuffleBoard());
}

void Match3Objs_Manager::Hintftn() {
    if (Board::is_busy()) return;
    if (Hint::isShowing()) {
        Hint::StopCurrentHint();
    } else {
        Hint::ShowHint();
    }
}

void Match3Objs_Manager::PlayMusic(const Sound& clip, float volume) {
    Match3Objs_Manager& self = *instance();
    // Asking for the clip already set neither restarts it nor fades it.
    if (self.musicSource->sound == clip) return;
    self.start(self.PlayMusicFade(clip, volume));
    self.musicSource->muted = soundMuted;
}

// The old clip fades in steps of 0.1 over about a second. The new one rises for as long as t is
// below volume, so a volume of 0.5 takes about half as long as 1, and the last line sets the exact
// level.
Routine Match3Objs_Manager::PlayMusicFade(Sound clip, float volume) {
    AudioSource& source = *musicSource;
    float t = 1;
    const float last = source.volume;
    if (source.is_playing()) {
        while (t > 0) {
            source.volume = last * std::clamp(t, 0.0f, 1.0f);
            t -= fade_step;
            co_await real_seconds(fade_step);
        }
        source.stop();
    }
    source.sound = clip;
    source.volume = 0;
    source.play();
    t = 0;
    while (t < volume) {
        source.volume = volume * std::clamp(t, 0.0f, 1.0f);
        t += fade_step;
        co_await real_seconds(fade_step);
    }
    source.volume = volume;
}

// Effects share one source here, so a new one replaces the clip of the last; PlaySfxInstance makes
// a source for its clip alone. An empty clip is set but not played.
void Match3Objs_Manager::PlaySfx(const Sound& clip, float volume) {
    AudioSource& source = *instance()->sfxSource;
    source.muted = soundMuted;
    source.sound = clip;
    source.volume = volume;
    if (clip) source.play();
}

AudioSource& Match3Objs_Manager::PlaySfxInstance(const Sound& clip, float volume) {
    Match3Objs_Manager& self = *instance();
    // Under the game, so that it goes when the game does.
    auto& source = instantiate(self.sfxSourcePrefab, &self.object()).get<AudioSource>();
    source.muted = soundMuted;
    source.sound = clip;
    source.volume = volume;
    if (clip) source.play();
    return source;
}

void Match3Objs_Manager::StopMusic() {
    instance()->musicSource->stop();
}

void Match3Objs_Manager::FadeOut(AudioSource& source) {
    instance()->start(instance()->IEFadeOut(source));
}

Routine Match3Objs_Manager::IEFadeOut(Ref<AudioSource> source) {
    float t = 1;
    const float last = source->volume;
    if (!source->is_playing()) co_return;
    while (t > 0) {
        source->volume = last * t;
        t -= fade_step;
        co_await real_seconds(fade_step);
    }
    source->stop();
}

void Match3Objs_Manager::Mute(bool mute) {
    Match3Objs_Manager& self = *instance();
    // Kept apart from the sources so that a later PlaySfx or PlaySfxInstance is muted too.
    soundMuted = mute;
    self.musicSource->muted = mute;
    self.sfxSource->muted = mute;
}

void Match3Objs_Manager::ShowGemMenu(bool show) {
    Match3Objs_Manager& self = *instance();
    if (show) {
        self.changeGem = self.start(self.ChangeGem());
        return;
    }
    Item::instance->Matched(0);
    if (self.changeGem) self.stop(*self.changeGem);
    self.changeGem.reset();
}

Routine Match3Objs_Manager::ChangeGem() {
    Item& gem = *Item::instance;
    gem.SetType(GameData::RandomGem());
    // The gem stays for three lengths of its creation animation before it vanishes.
    const float shown = gem.Creating(0) * 3;
    co_await seconds(shown);
    const float hidden = gem.Matched(0);
    co_await seconds(hidden);
    // The routine starts its own successor and stores the new id, so that ShowGemMenu(false) can
    // stop the cycle in a later round as well.
    changeGem = start(ChangeGem());
}

}  // namespace games::match3
