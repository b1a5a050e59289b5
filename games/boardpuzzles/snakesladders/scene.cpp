#include "games/boardpuzzles/snakesladders/scene.hpp"

#include "games/boardpuzzles/snakesladders/dice_look.hpp"
#include "games/boardpuzzles/snakesladders/game_manager.hpp"
#include "games/boardpuzzles/snakesladders/jumps.hpp"
#include "games/boardpuzzles/snakesladders/sounds.hpp"
#include "games/boardpuzzles/snakesladders/token_look.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::snakesladders {
namespace {

constexpr float cell = 0.92f;
/// The board's picture: ten squares of 96 pixels inside a frame of 28.
constexpr float board_side = (10 * 96 + 2 * 28) / 96.0f * cell;
/// In screen pixels: the hub's bar and the players above the board, the dice below it.
constexpr float room_above = 360, room_below = 330;
constexpr float walk_speed = 4.2f, hop_height = 0.26f;
enum Order {
    mat_order = 1,
    ladder_order,
    snake_order,
    spot_order,
    head_order,
    face_order,
    shadow_order,
    token_order
};

struct Side {
    const char* name;
    const char* pawn;
    /// Where it stands on a square it shares, from the square's centre.
    Vec2 offset;
};
constexpr Side player{"Player", "pawncoral", {-0.19f, -0.1f}},
    computer{"Computer", "pawnsky", {0.19f, 0.08f}};

float scene_width() {
    return std::max(10.4f, board_side * screen().width() / (screen().height() - room_above - room_below));
}

/// The centre of a square, 1 to 100, from the bottom left, the rows running to and fro.
Vec3 square_centre(int square) {
    const int row = (square - 1) / 10;
    const int column = row % 2 == 0 ? (square - 1) % 10 : 9 - (square - 1) % 10;
    return {(static_cast<float>(column) - 4.5f) * cell, (static_cast<float>(row) - 4.5f) * cell, 0};
}
const Vec3 start_spot{-4.3f * cell, -5.8f * cell, 0};
/// The start mat beside the first square, and how far its shadow reaches below its middle.
const Vec3 start_mat_at = start_spot + Vec3{0.62f, -0.05f, 0};
constexpr float start_mat_reach = 0.6f;
/// In screen pixels: the players' cards and their glow, the felt of the dice tray, the call to roll.
constexpr Vec2 card_size{400, 140};
constexpr float card_half_height = card_size.y / 2, glow_reach = 30, tray_half_width = 225,
                call_half_height = 26;

Vec3 waypoint_at(int index) {
    return index == 0 ? start_spot : square_centre(index);
}

std::vector<Ref<Object>> add_waypoints(Object& board, const Side& side) {
    Object& list = board.add_child(fmt::format("{}Waypoints", side.name));
    std::vector<Ref<Object>> waypoints;
    for (int index = 0; index <= last_square; ++index)
        waypoints.emplace_back(
            list.add_child(fmt::format("W{}", index), waypoint_at(index) + Vec3{side.offset, 0}));
    return waypoints;
}

void add_ladder(Object& board, const Jump& jump, const TexturePtr& wood) {
    constexpr float width = 0.62f, rung_pitch = width / 2;
    const Vec3 foot = square_centre(jump.from), top = square_centre(jump.to);
    const float length = glm::length(top - foot) + 0.35f;
    Object& ladder = add_sprite(board, "Ladder",
                                {.sprite = Sprite{wood, Rect{{0, 0}, {1, length / rung_pitch}}},
                                 .size = {width, length},
                                 .order = ladder_order},
                                (foot + top) / 2.0f)
                         .object();
    ladder.set_local_euler({0, 0, angle_of(Vec2(top - foot)) - 90});
}

/// A snake's back, from its head to the tip of its tail, in gentle waves.
std::vector<Vec3> snake_path(const Jump& jump) {
    const Vec3 head = square_centre(jump.from), tail = square_centre(jump.to);
    const Vec3 along = tail - head;
    const Vec3 across = glm::normalize(Vec3{-along.y, along.x, 0});
    const float length = glm::length(along);
    const float waves = std::max(1.0f, std::round(length / 2.6f));
    std::vector<Vec3> points;
    const int count = static_cast<int>(length * 8);
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float sway = 0.42f * std::sin(tau * waves * t) * std::sin(pi * std::min(1.0f, t * 1.4f));
        points.push_back(head + along * t + across * sway);
    }
    return points;
}

void add_snake(Object& board, const Jump& jump, Colour colour, const Sprite& head_shape, const Sprite& face) {
    const std::vector<Vec3> path = snake_path(jump);
    Object& snake = board.add_child("Snake");
    const auto add_band = [&](const char* name, float width, float end_width, Colour from, Colour to,
                              Vec3 shift) {
        auto& band = snake.add_child(name).add<Ribbon>(
            {.width = width, .end_width = end_width, .colour = from, .end_colour = to, .order = snake_order});
        for (const Vec3 point : path) band.points.push_back(point + shift);
    };
    add_band("Outline", 0.5f, 0.13f, colour.deeper(0.35f), colour.deeper(0.25f), {});
    add_band("Back", 0.4f, 0.07f, colour, colour.lighter(0.2f), {});
    add_band("Shine", 0.09f, 0.02f, colour.lighter(0.55f), colour.lighter(0.3f), {-0.05f, 0.06f, 0});

    // Spots down its back, shrinking with it.
    const std::size_t step = 4;
    for (std::size_t i = step; i + 2 < path.size(); i += step) {
        const float t = static_cast<float>(i) / static_cast<float>(path.size());
        add_sprite(snake, "Spot",
                   {.sprite = sprites::disc(),
                    .size = Vec2{0.17f * (1 - 0.75f * t)},
                    .order = spot_order,
                    .colour = (i / step) % 2 ? palette::sun.lighter(0.3f) : colour.deeper(0.2f)},
                   path[i]);
    }

    const Vec3 facing = path.front() - path[3];
    Object& head =
        add_sprite(snake, "Head",
                   {.sprite = head_shape, .size = Vec2{0.62f}, .order = head_order, .colour = colour},
                   path.front() + glm::normalize(facing) * 0.08f)
            .object()
            .set_local_euler({0, 0, angle_of(Vec2(facing)) - 90});
    add_sprite(head, "Face", {.sprite = face, .size = Vec2{0.62f}, .order = face_order});
}

void add_board(Object& root, std::map<int, std::vector<Vec3>>& rides) {
    Object& board = root.add_child("Board");
    add_sprite(board, "Shadow",
               {.sprite = sprites::rounded_shadow(),
                .size = Vec2{board_side + 0.6f},
                .colour = rgb(0x1C4E66, 0.5f),
                .border = 0.6f},
               {0.06f, -0.22f, 0});
    // The board's edge, seen below its face: it lies on the table with some thickness.
    add_sprite(board, "Edge",
               {.sprite = sprites::rounded(),
                .size = Vec2{board_side - 0.02f},
                .colour = rgb(0xB0541C),
                .border = 0.4f},
               {0, -0.12f, 0});
    add_sprite(board, "Squares",
               {.sprite = load_sprite("snakesladders/board"), .size = Vec2{board_side}, .order = mat_order});
    const Vec3 mat_at = start_mat_at;
    add_sprite(board, "StartMatShadow",
               {.sprite = sprites::rounded_shadow(),
                .size = {2.5f, 1.05f},
                .colour = rgb(0x14506A, 0.45f),
                .border = 0.45f},
               mat_at + Vec3{0.03f, -0.08f, 0});
    Object& mat = add_sprite(board, "StartMat",
                             {.sprite = sprites::rounded(),
                              .size = {2.2f, 0.82f},
                              .order = mat_order,
                              .colour = palette::violet.deeper(0.3f),
                              .border = 0.41f},
                             mat_at)
                      .object();
    add_sprite(mat, "Top",
               {.sprite = sprites::rounded(),
                .size = {2.2f, 0.76f},
                .order = mat_order,
                .colour = palette::violet.lighter(0.15f),
                .border = 0.38f},
               {0, 0.03f, 0});
    mat.add_child("Words", {0.42f, 0.02f, 0})
        .add<Text>("Start", TextStyle{.size = 0.3f,
                                      .colour = palette::white,
                                      .shadow_drop = 0.05f,
                                      .shadow_colour = palette::violet.deeper(0.6f)})
        .order = ladder_order;

    const TexturePtr wood = load_texture("snakesladders/ladder", {.repeats = true});
    const Sprite head = load_sprite("snakesladders/snakehead"), face = load_sprite("snakesladders/snakeface");
    const std::array snake_colours{palette::mint, palette::violet, palette::orange, palette::sky,
                                   palette::coral};
    std::size_t snakes = 0;
    for (const Jump& jump : jumps) {
        if (jump.is_ladder()) {
            add_ladder(board, jump, wood);
            rides[jump.from] = {square_centre(jump.from), square_centre(jump.to)};
        } else {
            add_snake(board, jump, snake_colours.at(snakes++), head, face);
            rides[jump.from] = snake_path(jump);
        }
    }
}

Follow_The_Path& add_token(Object& root, const Side& side, std::vector<Ref<Object>> waypoints) {
    Object& token = root.add_child(side.name);
    auto& walker = token.add<Follow_The_Path>();
    walker.way_Points = std::move(waypoints);
    walker.move_Speed = walk_speed;
    Object& shadow = add_sprite(token, "Shadow",
                                {.sprite = sprites::glow(),
                                 .size = {0.9f, 0.38f},
                                 .order = shadow_order,
                                 .colour = rgb(0x2A1850, 0.6f)})
                         .object();
    Object& art =
        add_sprite(
            token, "Pawn",
            {.sprite = load_sprite(fmt::format("snakesladders/{}", side.pawn)).with_pivot({0.5f, 0.1f}),
             .size = {0, 1.22f},
             .order = token_order})
            .object();
    token.add<TokenLook>(walker, art, shadow, hop_height);
    return walker;
}

void wire_tokens(gameManager& manager, const std::map<int, std::vector<Vec3>>& rides) {
    const Sound step = step_sound(), climb = climb_sound(), slide = slide_sound();
    for (Follow_The_Path* walker : {manager.first_Player.get(), manager.second_Player.get()}) {
        walker->reached.subscribe([step](int index) {
            if (index > 0) audio().play(step, 1, 1 + 0.004f * static_cast<float>(index));
        });
    }
    manager.jumped.subscribe([&manager, rides, climb, slide](int side, int from, int to) {
        const Follow_The_Path& walker = side == 1 ? *manager.first_Player : *manager.second_Player;
        const Vec3 offset = walker.way_Points[to]->position() - square_centre(to);
        std::vector<Vec3> path = rides.at(from);
        for (Vec3& point : path) point += offset;
        walker.object().get<TokenLook>().ride(std::move(path));
        audio().play(to > from ? climb : slide);
    });
}

Object& add_player_card(Object& hud, const Side& side, const char* caption, Vec2 at) {
    Object& card = kit::add_card(hud, fmt::format("{}Card", side.name), {.at = at, .size = card_size},
                                 palette::white, 70);
    add_image(card, "Pawn", {.anchor = anchor::left, .at = {70, 4}, .size = {84, 105}},
              {.sprite = load_sprite(fmt::format("snakesladders/{}", side.pawn))});
    add_text(card, "Name", {.at = {40, 0}}, caption, {.size = 50, .colour = palette::ink});
    return card;
}

/// Lights up the card of the side whose turn it is.
Object& add_turn_glow(Object& card, Colour colour, const char* words) {
    Object& glow = add_image(card, "Glow", {.size = {460, 200}},
                             {.sprite = sprites::rounded_shadow(), .colour = colour, .border = 80})
                       .object();
    glow.set_sibling_index(0);
    Object& badge = kit::add_card(glow, "Badge", {.anchor = anchor::bottom, .at = {0, 20}, .size = {250, 62}},
                                  colour, 31);
    add_text(badge, "Words", {}, words, {.size = 34, .colour = palette::white});
    glow.add<Animator>(Clip::looping(1.4f).scale(glow, {{0, Vec3{1}}, {0.7f, Vec3{1.04f}}, {1.4f, Vec3{1}}}));
    return glow;
}

/// The felt-lined tray that the dice is thrown into, behind it.
void add_dice_tray(Object& hud, float below_centre) {
    add_image(hud, "DiceTray", {.at = {0, -below_centre - 42}, .size = {460, 345}},
              {.sprite = load_sprite("snakesladders/tray")});
}

/// What the board, the players' cards and the dice tray take up, in screen pixels from the middle.
struct Taken {
    float board_half;
    float cards_bottom, cards_top;
    float tray_half_width;
    /// The lowest point of the start mat, and of the call to roll beside the dice.
    float mat_bottom, call_bottom;
};

/// A box of the screen that is free, in screen pixels from the middle.
struct Room {
    Vec2 low, high;

    Vec2 size() const { return high - low; }
    /// The part from `from` to `to` of the way up.
    Room slice(float from, float to) const {
        return {{low.x, blend(low.y, high.y, from)}, {high.x, blend(low.y, high.y, to)}};
    }
};

/// What is left lying about on the table wherever the screen has room round the board: the score pad
/// and a plant beyond the players' cards, sweets and a mug of cocoa in the near corners beside the dice
/// tray, and in the strips that a squat screen leaves beside the board, a sand timer, a pencil, the
/// two pawns that nobody plays and a few loose sweets. Each is as large as its room allows, up to its
/// own size, and left out where it would be much smaller.
void add_table_things(Object& root, float width, const Taken& taken) {
    constexpr float margin = 16, smallest_share = 0.5f;
    const float unit = width / screen().width();
    const float right = screen().width() / 2 - margin, top = screen().height() / 2 - kit::hub_bar_height,
                bottom = -screen().height() / 2 + margin;
    const auto add_thing = [&](const char* name, const Room& room, float tallest, float lift = 0.5f,
                               float tilt = 0) {
        const Sprite sprite = load_sprite(fmt::format("snakesladders/{}", name));
        const Vec2 shape = sprite.pixel_size();
        const Vec2 free = room.size();
        const float tall = std::min({tallest, free.y, free.x * shape.y / shape.x});
        if (tall < tallest * smallest_share) return;
        const Vec2 at{(room.low.x + room.high.x) / 2, room.low.y + tall / 2 + lift * (free.y - tall)};
        add_sprite(root, name, {.sprite = sprite, .size = {0, tall * unit}}, Vec3{at * unit, 0})
            .object()
            .set_local_euler({0, 0, tilt});
    };
    const float beyond_cards = taken.cards_top + 10;
    add_thing("scorepad", {{-right, beyond_cards}, {-60, top}}, 430);
    add_thing("plant", {{60, beyond_cards}, {right, top}}, 410);
    add_thing("sweets", {{-right, bottom}, {-taken.tray_half_width, taken.mat_bottom - margin}}, 300, 0.3f);
    add_thing("mug", {{taken.tray_half_width, bottom}, {right, taken.call_bottom - margin}}, 260, 0.3f);

    const float strip_inside = taken.board_half + margin;
    const float strip_top = std::min(taken.board_half, taken.cards_bottom - margin);
    const Room left_strip{{-right, -taken.board_half}, {-strip_inside, strip_top}};
    const Room right_strip{{strip_inside, -taken.board_half}, {right, strip_top}};
    add_thing("hourglass", left_strip.slice(0.62f, 1), 250);
    add_thing("pencil", left_strip.slice(0, 0.6f), 520, 0.5f, -6);
    add_thing("sparepawns", right_strip.slice(0.6f, 1), 230);
    add_thing("loosesweets", right_strip.slice(0, 0.56f), 250);
}

Object& add_dice(Object& root, Object& hud, float below_centre) {
    auto& dice = root.add<number_square>();
    Object& faces = root.add_child("DiceFaces");
    faces.set_active(false);
    for (int pips = 1; pips <= 6; ++pips)
        dice.dice_Sides.emplace_back(
            add_sprite(faces, fmt::format("Face{}", pips),
                       {.sprite = load_sprite(fmt::format("snakesladders/dice{}", pips))}));

    constexpr float side = 236;
    Object& holder = add_rect(hud, "DiceHolder", {.at = {0, -below_centre}, .size = Vec2{side}});
    Object& glow = add_image(holder, "Glow", {.size = Vec2{side * 1.5f}},
                             {.sprite = sprites::rounded_shadow(), .colour = palette::coral, .border = 110})
                       .object();
    Object& shadow =
        add_image(holder, "Shadow", {.at = {4, -side * 0.44f}, .size = {side * 1.05f, side * 0.34f}},
                  {.sprite = sprites::glow(), .colour = rgb(0x14506A, 0.6f)})
            .object();
    // Each face is a whole dice, so that dimming the image dims all of it.
    dice.image = add_image(holder, "Dice", Layout::fill(), {.sprite = dice.dice_Sides[5]->sprite});
    Object& body = dice.image->object();
    Object& call = add_text(holder, "TapToThrow", {.at = {side * 1.42f, 0}}, "Tap to roll",
                            {.size = 40,
                             .colour = palette::white,
                             .shadow_drop = 0.06f,
                             .shadow_colour = rgb(0x14506A, 0.8f)})
                       .object();
    dice.rattle = holder.add<AudioSource>({.sound = rattle_sound()});
    // The rattle is the throw's one sound, so the dice has no click of its own.
    Button& button = body.add<Button>(action(dice, &number_square::rolldice));
    button.disabled_opacity = 1;
    holder.add<DiceLook>(dice, DiceLook::Parts{body, shadow, glow, call});
    dice.thrown.subscribe([&holder](int, int) { punch_scale(holder, Vec3{0.14f}, 0.35f); });
    return holder;
}

void add_win_dialog(Object& root, gameManager& manager) {
    Object& dialog = add_canvas(root, "WinDialog");
    // The winner's pawn stands on the card, under a star.
    const auto add_message = [&](const char* name, const char* words, Colour colour,
                                 const Side& side) -> Object& {
        Object& card = kit::add_card(dialog, name, {.size = {720, 300}}, palette::white, 80);
        add_image(card, "Pawn", {.anchor = anchor::left, .at = {110, 0}, .size = {150, 188}},
                  {.sprite = load_sprite(fmt::format("snakesladders/{}", side.pawn))});
        kit::add_badge(card, "Star", {.anchor = anchor::top, .at = {0, 6}, .size = Vec2{110}},
                       kit::Icon::Star, palette::sun.deeper(0.1f));
        add_text(card, "Words", {.at = {70, -6}}, words, {.size = 90, .colour = colour});
        kit::pop_in_when_shown(card, 0.4f);
        return card;
    };
    add_confetti_behind(add_message("YouWin", "You win!", palette::coral, player));
    add_message("IWin", "I win!", palette::sky, computer)
        .add<AudioSource>({.sound = lose_sound(), .plays_on_enable = true});
    // Made hidden, so that neither message's sound starts as the game opens.
    dialog.set_active(false);
    manager.win_Dialog = dialog;
}

}  // namespace

void build(Object& root) {
    const float width = scene_width();
    add_camera(root, {.orthographic = true}).object().add<snake_and_Ladder_camera>().sceneWidth = width;
    add_backdrop(root, load_sprite("snakesladders/table"));

    std::map<int, std::vector<Vec3>> rides;
    add_board(root, rides);
    Object& board = *root.find("Board");
    auto& manager = root.add<gameManager>();
    manager.first_Player = add_token(root, player, add_waypoints(board, player));
    manager.second_Player = add_token(root, computer, add_waypoints(board, computer));
    wire_tokens(manager, rides);

    Object& hud = add_hud(root);
    // Room is measured from the screen's middle, in screen pixels.
    const float half_board = board_side / 2 / width * screen().width();
    // On a squat screen the cards come down onto the board's frame, clear of the hub's buttons.
    const float cards_at = std::min(half_board + 110, screen().height() / 2 - kit::hub_bar_height - 85);
    Object& you = add_player_card(hud, player, "You", {-250, cards_at});
    Object& me = add_player_card(hud, computer, "Me", {250, cards_at});
    manager.p2_Handle = add_turn_glow(you, palette::coral, "Your turn");
    manager.p1_Handle = add_turn_glow(me, palette::sky, "Thinking");
    constexpr float dice_below_board = 175;
    add_dice_tray(hud, half_board + dice_below_board);
    Object& dice = add_dice(root, hud, half_board + dice_below_board);
    manager.dicethrowbtn = dice.find("Dice")->get<Button>();
    const float pixels = screen().width() / width;
    add_table_things(root, width,
                     {.board_half = half_board,
                      .cards_bottom = cards_at - card_half_height - glow_reach,
                      .cards_top = cards_at + card_half_height + glow_reach,
                      .tray_half_width = tray_half_width,
                      .mat_bottom = (start_mat_at.y - start_mat_reach) * pixels,
                      .call_bottom = -(half_board + dice_below_board) - call_half_height});
    add_win_dialog(root, manager);
}

}  // namespace games::snakesladders
