/*
 * Runs a level from loading to its win or loss. LoadNextLevel fills the grid and loads the
 * launcher; on_frame turns touches into an aim and a shot and moves the shot one step a frame
 * until ParkBubble puts it on the grid, bursts its chain, drops what no longer hangs and loads the
 * next bubble. The rules work on copies of the grid from cells(), and their results are applied
 * here. levelSelect and gamerun are statics of managerBS, so they outlast this object when a
 * restart replaces it.
 */
#include "games/gridpuzzles/bubbleshooter/bubble_manager.hpp"

namespace games::bubbleshooter {
namespace {

using Type = BubbleController::Type;

constexpr float preview_scale = 0.8f, bubble_z = -1;
constexpr float fall_gravity = 1500, burst_speed_low = 100, burst_speed_high = 200;
constexpr float first_burst_angle = 15, last_burst_angle = 165, widest_burst_angle = 175;
constexpr float restart_delay = 3.5f;

managerBS& outer() {
    return *managerBS::instance;
}

}  // namespace

Vec3 BubbleManager::GetShooterPosition() {
    // The board is centred on the origin, so this is 23 units above its lower edge: about -331.4
    // for a height of 708.7.
    return {0, 23 - board_rectangle().height() / 2, bubble_z};
}

Vec3 BubbleManager::GetNextPosition() {
    // With a radius of 27 the preview stands about 157 units to the left of the launcher and 2.7
    // below it.
    return GetShooterPosition() + Vec3{radius * -2.08f * 2.8f, radius / -10, 0};
}

int BubbleManager::bottom_band() {
    // Both steps round down: a width of 1080 gives 216, and 543 gives 108.
    return static_cast<int>(screen().width()) / 5;
}

bool BubbleManager::CheckTouchUI() {
    // A pointer exactly on the edge is in the band; reaches_launcher draws the same line with its
    // strict comparison.
    return input().pointer().y <= static_cast<float>(bottom_band());
}

void BubbleManager::on_start() {
    isfail = false;
    // The flag is static and still false after a finished level, so each start must set it again.
    managerBS::gamerun = true;
    _g = object().get<BubbleGridController>();
    shooter->set_position(GetShooterPosition());
    LoadNextLevel();
}

void BubbleManager::LoadNextLevel() {
    managerBS& game = outer();
    game.Load();
    // Past the last level play goes round to the first, however many the text holds.
    if (game.Count() > 0 && managerBS::levelSelect >= game.Count()) managerBS::levelSelect = 0;
    // With an old preview left in place, LoadShooterBubble would load its colour into the new
    // level.
    for (Ref<BubbleController>* bubble : {&_next, &cannon}) {
        if (*bubble) destroy((*bubble)->object());
        *bubble = {};
    }
    _newbubble = 0;
    _boundRect = board_rectangle();
    upperlineLevel = 0;
    game.levelscore->set_number(managerBS::levelSelect + 1);
    log_info("level: {}/{}", managerBS::levelSelect, game.has_level_list() ? game.Count() - 1 : -1);

    const LevelData* level = game.GetLevel(managerBS::levelSelect);
    _g->Reset();
    // Without a level the grid stays empty and LoadShooterBubble then loads nothing.
    if (level) {
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                const char ch = level->data[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
                if (ch == '-') continue;
                // A character other than '0' to '7' gives None, and so a random colour out of
                // those placed before it.
                BubbleController& bubble =
                    GetOneBubbleAtPosition(IndxPosition::IndexToPosition(_boundRect, {row, col}, bubble_z),
                                           BubbleController::CharToType(ch));
                _g->Set(row, col, bubble);
            }
        }
    }
    LoadShooterBubble();
}

BubbleController& BubbleManager::GetOneBubbleAtPosition(Vec3 position, Type type) {
    Object& made = instantiate(ballprefab, position, no_rotation, outer().obj.get());
    auto& bubble = made.get<BubbleController>();
    // The looks must be there before set_type, which cannot colour the bubble without them.
    bubble.looks = &looks;
    if (type == Type::None) type = BubbleController::GetRandomColorFromList(_g->GetAllUniqueTypes());
    // A random bubble with no colour yet on the board still needs one that can burst.
    if (type == Type::None) type = BubbleController::GetRandomColor();
    bubble.set_type(type);
    return bubble;
}

BubbleController& BubbleManager::make_preview() {
    BubbleController& preview = GetOneBubbleAtPosition(GetNextPosition(), Type::None);
    preview.object().set_local_scale({preview_scale, preview_scale, 1});
    return preview;
}

void BubbleManager::LoadShooterBubble() {
    if (_g->Count() > 0) {
        if (!_next) _next = make_preview();
        // The preview's colour moves to a new full-size bubble; the small one is then destroyed
        // and another drawn from the colours now on the board.
        cannon = GetOneBubbleAtPosition(GetShooterPosition(), _next->type());
        destroy(_next->object());
        _next = make_preview();
    }
    _fired = false;
}

void BubbleManager::ChangeBubble() {
    if (!cannon || !_next) return;
    const Type loaded_type = cannon->type();
    // The colours change places and the objects stay, so neither position nor scale needs to be
    // touched.
    cannon->set_type(_next->type());
    _next->set_type(loaded_type);
    swapped.raise();
}

bool BubbleManager::reaches_launcher(managerBS::Finger f) const {
    return f.y > static_cast<float>(bottom_band());
}

void BubbleManager::HandleTouchMoved(managerBS::Finger f) {
    if (!reaches_launcher(f)) return;
    const Vec2 point = main_camera().screen_to_plane({f.x, f.y});
    const Vec3 launcher = GetShooterPosition();
    // A point below the launcher keeps the last aim, yet lifting the finger there still fires
    // along it if it is above the band.
    if (point.y < launcher.y) return;
    const float angle = to_degrees(std::atan2(point.y - launcher.y, point.x - launcher.x));
    // A point level with the launcher on its right gives 0 degrees and is raised to the minimum,
    // so that a shot always climbs.
    _shootingAngle = std::clamp(angle, managerBS::shootingMinAngle, 180 - managerBS::shootingMinAngle);
    shooter->set_local_euler({0, 0, _shootingAngle - 90});
    aimed.raise(_shootingAngle);
}

void BubbleManager::HandleTouchEnded(managerBS::Finger f) {
    if (reaches_launcher(f)) StartFire();
}

void BubbleManager::StartFire() {
    if (!cannon) return;
    _dx_dy = direction_at(_shootingAngle);
    _fired = true;
    launchSound->play();
    fired.raise();
}

void BubbleManager::on_frame() {
    if (game_time().scale == 0) return;
    if (!_fired) {
        const auto& touches = input().touches();
        if (!touches.empty() && !IsPointerOverUIObject()) {
            const Touch& touch = touches.front();
            const managerBS::Finger f{touch.position.x, touch.position.y};
            if (touch.phase == TouchPhase::Began) HandleTouchBegan(f);
            if (touch.phase == TouchPhase::Moved) HandleTouchMoved(f);
            if (touch.phase == TouchPhase::Ended) HandleTouchEnded(f);
        }
        // A shot fired by the touch just handled goes on below and makes its first step in this
        // same frame.
        if (!_fired) return;
    }
    if (!managerBS::gamerun || !cannon) return;
    const Vec3 at = cannon->object().position();
    const Flight step =
        IsFinalParkingIndex(managerBS::bubbleSpeed, collision, at.x, at.y, _dx_dy.x, _dx_dy.y, true);
    // The step may have turned the shot at a wall; without the new direction the next frame would
    // head for that wall again.
    _dx_dy = step.direction;
    if (step.final)
        ParkBubble({step.at, 0});
    else
        cannon->object().set_position({step.at, at.z});
    WinOrLose();
}

Flight BubbleManager::IsFinalParkingIndex(float speed, float epsilon, float x, float y, float dx, float dy,
                                          bool playSound) {
    const Flight step =
        flight_step(_g->cells(), _boundRect, speed, epsilon, {x, y}, {dx, dy}, upperlineLevel);
    if (playSound)
        for (int i = 0; i < step.rebounds; ++i) reboundSound->play();
    if (step.reached_limit) loseCallback();
    return step;
}

bool BubbleManager::IsCollidingOthers(Vec2 shooterPosition, float epsilon) const {
    return touches_any(_g->cells(), _boundRect, shooterPosition, epsilon);
}

void BubbleManager::ParkBubble(Vec3 currentPosition) {
    // A shot that stops over a bubble or off the grid takes the nearest free cell; with none the level is
    // lost.
    const auto cell = parking_cell(_g->cells(), _boundRect, Vec2(currentPosition), upperlineLevel);
    if (!cell) return loseCallback();
    cannon->object().set_position(IndxPosition::IndexToPosition(_boundRect, *cell, bubble_z));
    _g->Set(*cell, *cannon);
    // The shot must be on the grid by now and still be the loaded bubble, since GetChain starts at
    // its cell and compares with its colour.
    OnChain(*cell);
    // What hangs loose is worked out after the chain has gone, because its removal is what cuts
    // other bubbles off.
    RemoveBubbles(GetUnlinked(), RemoveType::UnlinkRemoval);
    // With a limit of 3, the fourth parked shot plays the sound and the count starts again.
    if (++_newbubble > timeforNewbubble) {
        _newbubble = 0;
        NewBubbleSound->play();
    }
    LoadShooterBubble();
}

const BubbleLook* BubbleManager::getBubbleSprite(Type type) const {
    return type == Type::None ? nullptr : &looks[static_cast<std::size_t>(type) - 1];
}

std::vector<Index> BubbleManager::GetChain(Index startIndex) const {
    return chain_at(_g->cells(), startIndex, cannon->type());
}

void BubbleManager::OnChain(Index index) {
    const std::vector<Index> chain = GetChain(index);
    // The chain includes the parked bubble itself, so two matching neighbours are enough to burst.
    if (chain.size() < 3) {
        impacksSound->play();
        return;
    }
    log_info("score ={}", chain.size());
    outer().score += static_cast<int>(chain.size());
    outer().show_score();
    RemoveBubbles(chain, RemoveType::ChainRemoval);
    destroySound->play();
}

void BubbleManager::RemoveBubbles(const std::vector<Index>& bubbles, RemoveType type) {
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        BubbleController* bubble = _g->Get(bubbles[i]);
        if (!bubble) continue;
        auto& fall = bubble->object().add<Effects>();
        fall.grvty = fall_gravity;
        if (type == RemoveType::UnlinkRemoval) {
            fall.i_Angle = 0;
            fall.i_Velocity = 0;
        } else {
            // The first bubble flies to the right at 15 degrees and the last to the left at 165,
            // with the others spread at random. A list of one takes the first case.
            fall.i_Angle = i == 0                    ? first_burst_angle
                           : i == bubbles.size() - 1 ? last_burst_angle
                                                     : rng().between(first_burst_angle, widest_burst_angle);
            fall.i_Velocity = rng().between(burst_speed_low, burst_speed_high);
        }
        fall.l_Limit = _boundRect.bottom();
        showEffectDestroyBall(bubble->object().position());
        // Listeners are told while the bubble is still in its cell. Afterwards the cell is free,
        // and Effects destroys the object at the board's lower edge.
        bubble_removed.raise(bubble->object(), type);
        _g->Remove(bubbles[i]);
    }
}

void BubbleManager::showEffectDestroyBall(Vec3 pos) {
    instantiate(BallEffects, pos, no_rotation, outer().obj.get());
}

// An empty grid is tested first, as its MaxRow of -1 means nothing for the loss. With 15 rows and
// no offset, a bubble in row 15, the extra row, loses.
void BubbleManager::WinOrLose() {
    if (_g->Count() == 0)
        winCallback();
    else if (_g->MaxRow() + upperlineLevel >= rows)
        loseCallback();
}

void BubbleManager::winCallback() {
    log_info("win game");
    game_time().scale = 1;
    managerBS::gamerun = false;
    log_info("win");
    // Counted up at once, so the restart below builds the next level; LoadNextLevel brings a
    // number past the end back to 0.
    ++managerBS::levelSelect;
    showPanelWin();
}

void BubbleManager::showPanelWin() {
    // Switching off first makes the particles start again even if they were still active.
    outer().winparticles->set_active(false);
    outer().winparticles->set_active(true);
    won.raise();
    myintfunc();
    call_after(restart_delay, &BubbleManager::button_restart);
}

void BubbleManager::loseCallback() {
    // One frame can come here twice, first from the flight or the parking and then from WinOrLose,
    // but lost must be raised once.
    if (isfail) return;
    isfail = true;
    log_info("lose game");
    showPanelLose();
}

/// No panel: the board stays as it is, and the player restarts or leaves.
void BubbleManager::showPanelLose() {
    game_time().scale = 1;
    managerBS::gamerun = false;
    lost.raise();
}

void BubbleManager::button_restart() {
    outer().objdestroy();
    outer().objinstantiate();
}

}  // namespace games::bubbleshooter
