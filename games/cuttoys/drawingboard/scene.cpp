/*
 * Builds the drawing board's scene in code: one board component on the root, and a HUD of paper,
 * tool and colour rows, buttons and dialogs around it. Each builder wires its controls to the
 * board's methods or events, and many also fill in the board's fields with the objects it works
 * on, such as the canvas, the cursor ring and the panels. The order in `build` matters: the paper
 * must exist before the hint and the feedback look for it, and the tool sounds before the drawings
 * panel, whose slider takes the scribble source.
 */
#include "games/cuttoys/drawingboard/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/drawingboard/board_drawing.hpp"
#include "games/cuttoys/drawingboard/sounds.hpp"

namespace games::drawingboard {
namespace {

/// The colour rows run along the bottom, the tools just above them.
constexpr float tool_row_height = 200;
// The strip at the bottom that the paper leaves free for both rows.
constexpr float rows_height = tool_row_height + ItemRow::height;
// The margin lies between the paper and the sides of the screen, the padding between the paper's
// edge and the canvas inside it.
constexpr float paper_margin = 36, paper_padding = 18;
/// The dialogs that may be open while a toast shows keep above it, so that it covers none of their
/// controls.
constexpr float toast_top = Screen::toast_line + Screen::toast_clearance, dialog_top_margin = 130;

// One button of the tool row. `picture` names the button's image and, for a sticker, also the
// texture it stamps. `size` goes to the pencil or eraser toggle and is not read for stickers,
// hence their 0.
struct Tool {
    const char* picture;
    BoardDrawing::Mode mode;
    int size;
    /// Across the cursor ring that follows the finger.
    float cursor = 0;
};

// The position here is the item number the row reports. The first entry is the default tool: it is
// highlighted at the start, sizes the cursor ring and is picked again on `tool_reset`.
constexpr Tool tools[] = {
    {"pencil", BoardDrawing::Mode::Pencil, 4, 56},    {"crayon", BoardDrawing::Mode::Pencil, 14, 84},
    {"eraser", BoardDrawing::Mode::Eraser, 26, 96},   {"star", BoardDrawing::Mode::Sticker, 0, 190},
    {"heart", BoardDrawing::Mode::Sticker, 0, 190},   {"flower", BoardDrawing::Mode::Sticker, 0, 190},
    {"sun", BoardDrawing::Mode::Sticker, 0, 190},     {"rainbow", BoardDrawing::Mode::Sticker, 0, 190},
    {"balloon", BoardDrawing::Mode::Sticker, 0, 190},
};

/// The first four are free; the rest wait behind a rewarded video while rewards are on.
constexpr Colour colours[] = {
    rgb(0xFF3347), rgb(0x2B2D52), rgb(0x35B4F5), rgb(0xFFD530), rgb(0x4FD672), rgb(0xFF9430),
    rgb(0xA070F5), rgb(0xFF8FC8), rgb(0x9C6038), rgb(0x1FBFB0), rgb(0xA3A9C2),
};
// add_colour_row counts up to `colour_count` while indexing `colours`, so a shorter table would be
// read past its end and a longer one would leave colours without a selector.
static_assert(std::size(colours) == BoardDrawing::colour_count);

// The paper fills the HUD less the bar above and the rows below. Since it is placed by its centre,
// it moves up by half the difference of the two. Were the rows 400 and the top 150 on a HUD 2000
// high, it would be 1450 high with its centre raised by 125, and so reach from 400 to 1850,
// leaving 150 at the top.
Object& add_paper(Object& hud, BoardDrawing& board) {
    const float top = kit::hub_bar_height + 12;
    Object& paper = kit::add_card(hud, "Paper",
                                  {.anchor = anchor::fill,
                                   .at = {0, (rows_height - top) / 2},
                                   .size = {-2 * paper_margin, -rows_height - top}},
                                  palette::white, 22);
    Image& canvas = add_image(paper, "Canvas", Layout::fill(paper_padding), {});
    // On the canvas object rather than the card, and `build` looks it up there again to dismiss
    // the hint.
    auto& touches = canvas.object().add<TouchArea>();
    touches.pressed.subscribe(board, [&board](const PointerEvent& event) { board.OnPointerDown(event); });
    touches.dragged.subscribe(board, [&board](const PointerEvent& event) { board.OnPointerDrag(event); });
    touches.released.subscribe(board, [&board](const PointerEvent& event) { board.OnPointerUp(event); });
    board.imageCanvas = canvas;

    const Sprite tape = load_sprite("drawingboard/tape");
    // `side` mirrors one strip of tape into two: the left one sits 62 units in from its corner and
    // is turned by 38 degrees, the right one by the same amounts the other way.
    for (const float side : {-1.0f, 1.0f}) {
        add_image(paper, side < 0 ? "TapeLeft" : "TapeRight",
                  {.anchor = side < 0 ? anchor::top_left : anchor::top_right,
                   .at = {side * -62, -6},
                   .size = {180, 62}},
                  {.sprite = tape,
                   .colour = (side < 0 ? palette::sky : palette::coral).lighter(0.35f).with_alpha(0.8f)})
            .object()
            .set_local_euler({0, 0, side * -38});
    }
    return paper;
}

/// Tints the ring under the finger with what the finger leaves behind.
class CursorTint : public Behaviour {
public:
    explicit CursorTint(BoardDrawing& board) : board_(board) {}

    // Reads the board's mode and colour anew each time, so a change of tool or colour needs no
    // notice to the ring. The colour given in add_cursor lasts only until this first runs.
    void on_late_frame() override {
        using Mode = BoardDrawing::Mode;
        const Mode mode = board_->mode;
        object().get<Image>().colour = mode == Mode::Eraser    ? palette::ink.with_alpha(0.35f)
                                       : mode == Mode::Sticker ? palette::violet.with_alpha(0.5f)
                                                               : board_->drawingColor.with_alpha(0.8f);
    }

private:
    Ref<BoardDrawing> board_;
};

// Hidden at first and handed to the board as `chak`. It starts at the first tool's size, because
// no pick has set a size yet.
void add_cursor(Object& hud, BoardDrawing& board) {
    Object& cursor = add_image(hud, "Cursor", {.size = Vec2{tools[0].cursor}},
                               {.sprite = sprites::ring(), .colour = palette::ink.with_alpha(0.45f)})
                         .object();
    cursor.set_active(false);
    cursor.add<CursorTint>(board);
    board.chak = cursor;
}

void add_top_buttons(Object& hud, BoardDrawing& board) {
    constexpr float spacing = 142;
    Object& bar = add_rect(hud, "Actions", top_centre);
    kit::add_icon_button(bar, "Clear", {.at = {-spacing, 0}}, kit::Icon::Bin,
                         action(board, &BoardDrawing::ClearCanvas), palette::coral);
    Button& save = kit::add_icon_button(bar, "Save", {}, kit::Icon::Tick,
                                        action(board, &BoardDrawing::SaveToFile), palette::mint.deeper(0.2f));
    // The tick is only what the button is made with; its glyph is replaced here by the game's own
    // picture.
    save.object().find("Glyph")->get<Image>().sprite = load_sprite("drawingboard/save");
    kit::add_icon_button(bar, "Gallery", {.at = {spacing, 0}}, kit::Icon::Grid,
                         action(board, &BoardDrawing::OpenDrawingpanel), palette::violet);
}

void add_tool_row(Object& hud, BoardDrawing& board) {
    // Serves both a tap on the row and the board's `tool_reset`. It holds a Ref to the board and
    // not the parameter, because it runs long after this function has returned. `item` must be an
    // index into `tools`.
    auto pick = [link = Ref(board)](int item) {
        BoardDrawing& board = *link;
        const Tool& tool = tools[item];
        switch (tool.mode) {
            case BoardDrawing::Mode::Pencil: board.TogglePencilWithSize(tool.size); break;
            case BoardDrawing::Mode::Eraser: board.ToggleEraserWithSize(tool.size); break;
            case BoardDrawing::Mode::Sticker:
                board.ToggleSticker(load_texture(fmt::format("drawingboard/{}", tool.picture)));
                break;
        }
        board.chak->get<UiRect>().set_size(Vec2{tool.cursor});
        // Looked up by name at each pick, as this function is made before the row exists. Renaming
        // the row breaks the lookup.
        find_object("ToolRow")->get<ItemRow>().highlight(item);
    };
    ItemRowDef row{.name = "Tool", .on_pick = pick, .height_above_bottom = ItemRow::height - 40};
    for (const Tool& tool : tools)
        row.pictures.push_back(load_sprite(fmt::format("drawingboard/{}", tool.picture)));
    ItemRow& tool_row = add_item_row(hud, std::move(row));
    // Only marks the first tool. Calling `pick` here would reach for `board.chak`, which
    // add_cursor sets later in `build`.
    tool_row.highlight(0);
    board.tool_reset.subscribe(tool_row, [pick] { pick(0); });
}

// One index ties it all together: item n has `colours[n]`, `colourobjects[n]` and
// `colormarkers[n]`. The loop therefore has to append in the row's order, since the tap handler
// finds the selector by item number.
void add_colour_row(Object& hud, BoardDrawing& board) {
    ItemRowDef row{
        .name = "Colour",
        .colours = {std::begin(colours), std::end(colours)},
        .locks = board.colour_locks(),
        .on_pick =
            [link = Ref(board)](int item) {
                // The selector's click comes first, then the marker moves to the same item. The
                // list is still empty when this handler is made and is filled below, before a tap
                // can come.
                link->colourobjects.at(static_cast<std::size_t>(item))->get<ColorSelector>().OnClick();
                link->ChangeMarker(item);
            },
        .on_lock = with_item(board, &BoardDrawing::drawingrewardedbutton)};
    row.pictures.assign(std::size(colours), load_sprite("drawingboard/blob"));
    ItemRow& colour_row = add_item_row(hud, std::move(row));
    for (int n = 0; n < BoardDrawing::colour_count; ++n) {
        // The buttons are found by name, "Colour0" to "Colour10" for the eleven colours, so the
        // names have to keep following the row's.
        Object& button = *colour_row.object().find(fmt::format("Colour{}", n));
        auto& selector = button.add<ColorSelector>();
        selector.color = colours[n];
        selector.bdrawing = board;
        board.colourobjects.emplace_back(button);
        board.colormarkers.emplace_back(*button.find("Highlight"));
    }
    board.rewardedbuttons = colour_row.rewardedbuttons;
    // Sets the first colour directly, with its marker, so the board starts in a state that matches
    // the row without a tap.
    board.drawingColor = colours[0];
    board.colormarkers[0]->set_active(true);
}

// The template for one drawing in the grid. Anchored at the top, it can be placed by fill_grid
// with a negative y counted from the content's upper edge. Its height of 216 leaves 24 units
// between rows of 240. fill_grid and show_made_thumbnails find the image by the name "Picture".
Template drawing_item() {
    return {"Drawing", [](Object& item) {
                item.add<UiRect>(Layout{.anchor = anchor::top, .size = {286, 216}});
                Object& card = kit::add_card(item, "Card", Layout::fill(), palette::white, 26);
                add_image(card, "Picture", Layout::fill(12), {.colour = palette::white, .fit = Fit::Inside});
                // DrawingButton fetches this Button in its `on_create`, so the button is added
                // first.
                kit::make_button(item, {});
                item.add<DrawingButton>();
            }};
}

/// A dialog as tall as there is room for above the toasts, up to `most_height`.
kit::Dialog add_dialog_above_toasts(Object& hud, std::string name, float width, float most_height,
                                    std::string title) {
    // On a screen 1920 high, with a `toast_top` of 400, there is room for 1920 - 130 - 400 = 1390,
    // so a limit of 1500 gives 1390 and a limit of 1200 stays 1200.
    const float height = std::min(screen().height() - dialog_top_margin - toast_top, most_height);
    const kit::Dialog dialog = kit::add_dialog(hud, std::move(name), {width, height}, std::move(title));
    // Lifts the card just enough for its lower edge to rest on `toast_top`. With the same numbers
    // a height of 1390 rises by 400 + 695 - 960 = 135, and 1200 by 40. On a screen 2400 high, 1200
    // would give -200, so the card stays centred at 0.
    const float rise = std::max(0.0f, toast_top + height / 2 - screen().height() / 2);
    dialog.card.set_local_position({0, rise, 0});
    return dialog;
}

Object& add_volume_slider(Object& card, BoardDrawing& board) {
    Object& row =
        add_rect(card, "PencilSound", {.anchor = anchor::bottom, .at = {0, 110}, .size = {760, 100}});
    add_text(row, "Label", {.anchor = anchor::left, .at = {120, 0}, .size = {240, 80}}, "Pencil",
             {.size = 44, .alignment = align::left});
    Object& track =
        add_image(row, "Track", {.anchor = anchor::right, .at = {-230, 0}, .size = {440, 24}},
                  {.sprite = sprites::rounded(), .colour = palette::violet.lighter(0.75f), .border = 12})
            .object();
    // Takes its height from the track and has no width of its own; the slider gets its rect as the
    // part that shows the value.
    Image& fill = add_image(track, "Fill", {.anchor = {{0, 0}, {0, 1}}, .pivot = {0, 0.5f}},
                            {.sprite = sprites::rounded(), .colour = palette::violet, .border = 12});
    Image& handle =
        add_image(track, "Handle", {.size = Vec2{72}}, {.sprite = sprites::disc(), .colour = palette::white});
    add_image(handle.object(), "Dot", Layout::fill(14),
              {.sprite = sprites::disc(), .colour = palette::violet});
    track.add<Slider>(
        {.value = 1, .fill = fill.object().get<UiRect>(), .handle = handle.object().get<UiRect>()});
    // Dereferences the board's scribble source, so add_tool_sounds must have run before.
    track.add<SliderSound>(*board.scribble);
    return row;
}

void add_drawings_panel(Object& hud, BoardDrawing& board) {
    const kit::Dialog dialog = add_dialog_above_toasts(hud, "DrawingsPanel", 980, 1500, "My Drawings");
    board.DrawingsPanel = dialog.panel;
    kit::add_icon_button(dialog.card, "CloseDrawings", {.anchor = anchor::top_right, .at = {-100, -100}},
                         kit::Icon::Close, action(board, &BoardDrawing::CloseDrawingpanel), palette::ink);

    Object& view =
        add_rect(dialog.card, "Gallery", {.anchor = anchor::fill, .at = {0, 10}, .size = {-40, -420}});
    // The grid also holds items a row beyond the visible part, which would otherwise show outside
    // the gallery.
    view.add<ClipChildren>();
    // The pivot at the top makes the content grow downwards when UpdateDrawingList sets a new
    // height. 480 is two rows of 240, enough for the counts below five that it leaves unsized. The
    // content has to stay a direct child of the view, because fill_grid measures its parent to
    // learn the visible height.
    Object& content =
        add_rect(view, "Drawings", {.anchor = anchor::along_top, .size = {0, 480}, .pivot = {0.5f, 1}});
    view.add<ScrollView>(content.get<UiRect>(), ScrollView::Direction::Vertical);
    board.parentobj = content;
    board.imageprefab = drawing_item();

    Object& empty = add_rect(dialog.card, "NoDrawing", {.size = {700, 400}});
    add_image(empty, "Pencil", {.at = {0, 90}, .size = Vec2{190}},
              {.sprite = load_sprite("drawingboard/pencil")});
    add_text(empty, "Text", {.at = {0, -80}, .size = {700, 90}}, "No drawings yet",
             {.size = 52, .colour = palette::ink.with_alpha(0.55f)});
    // Shown by UpdateDrawingList only while the list is empty.
    board.nodrawing = empty;
    add_volume_slider(dialog.card, board);
}

// Asks what to do with a drawing that was saved before. Update replaces its file when it is still
// listed, and Save as new leaves that file alone and adds another.
void add_save_popup(Object& hud, BoardDrawing& board) {
    const kit::Dialog dialog = kit::add_dialog(hud, "Savepopup", {900, 640}, "Save drawing");
    board.Savepopup = dialog.panel;
    kit::add_icon_button(dialog.card, "CloseSave", {.anchor = anchor::top_right, .at = {-100, -100}},
                         kit::Icon::Close, action(board, &BoardDrawing::CloseSavepopup), palette::ink);
    kit::add_text_button(dialog.card, "Update", {.at = {0, 20}, .size = {600, 140}}, "Update",
                         action(board, &BoardDrawing::SaveasUpdate), palette::sky);
    kit::add_text_button(dialog.card, "SaveNew", {.at = {0, -160}, .size = {600, 140}}, "Save as new",
                         action(board, &BoardDrawing::SaveAsNew), palette::mint);
}

// The popup for a single drawing from the gallery. GetEditnumber fills the preview and remembers
// which drawing the three buttons act on, so the popup is to be opened through it.
void add_drawing_popup(Object& hud, BoardDrawing& board) {
    const kit::Dialog dialog = add_dialog_above_toasts(hud, "EditOptionPopup", 940, 1200, "My drawing");
    board.EditOptionPopup = dialog.panel;
    kit::add_icon_button(dialog.card, "CloseDrawing", {.anchor = anchor::top_right, .at = {-100, -100}},
                         kit::Icon::Close, action(board, &BoardDrawing::Close), palette::ink);
    Object& frame =
        kit::add_card(dialog.card, "Frame", {.anchor = anchor::fill, .at = {0, 20}, .size = {-120, -480}},
                      rgb(0xF4F1FF), 30);
    board.EditoptionImage = add_image(frame, "Preview", Layout::fill(16), {.fit = Fit::Inside});
    constexpr std::pair<const char*, Colour> labels[] = {
        {"Edit", palette::mint}, {"Delete", palette::coral}, {"Share", palette::sky}};
    // Runs parallel to `labels`: the same position gives a button its text, its colour and its
    // handler, so both have to change together.
    const Action handlers[] = {action(board, &BoardDrawing::Edit), action(board, &BoardDrawing::Delete),
                               action(board, &BoardDrawing::ShareDrawing)};
    // The buttons stand at -286, 0 and 286. At 260 wide they leave gaps of 26 and take 832 of the
    // dialog's 940.
    for (int i = 0; i < 3; ++i) {
        kit::add_text_button(
            dialog.card, labels[i].first,
            {.anchor = anchor::bottom, .at = {(static_cast<float>(i) - 1) * 286, 130}, .size = {260, 130}},
            labels[i].first, handlers[i], labels[i].second);
    }
}

/// Outside every panel, since a source on a hidden object is silent.
void add_tool_sounds(Object& root, BoardDrawing& board) {
    board.scribble = root.add_child("Scribble").add<AudioSource>({.sound = scribble_sound(), .loops = true});
    board.rub = root.add_child("Rub").add<AudioSource>({.sound = rub_sound(), .loops = true});
}

// Answers the board's events with sound and movement. The handlers hold references to components
// on the root and the HUD, not to locals of this function, and are subscribed on behalf of the
// board, which sits on the same root.
void add_feedback(Object& root, Object& hud, BoardDrawing& board) {
    auto& sounds = root.add<AudioSource>();
    auto& twinkles = add_rect(hud, "Twinkles", {}).add<Particles>(games::twinkles(60));
    board.sticker_stamped.subscribe(board, [&sounds, &twinkles, stamp = stamp_sound()](Vec2 at) {
        sounds.play_once(stamp);
        twinkles.emit_at(Vec3(at, 0), 10);
    });
    Object& paper = *hud.find("Paper");
    // The board clears its canvas once as it opens, which is no news to the player.
    board.canvas_cleared.subscribe(board,
                                   [&sounds, &paper, clear = clear_sound(), is_opening = true]() mutable {
                                       // `exchange` returns true once and stores false, so exactly
                                       // the first clear stays silent. The handler must be
                                       // subscribed before the opening clear, or the player's own
                                       // first clear would be the silent one. Changing the
                                       // captured flag is why the lambda is `mutable`.
                                       if (std::exchange(is_opening, false)) return;
                                       sounds.play_once(clear);
                                       punch_scale(paper, Vec3{0.03f, -0.02f, 0}, 0.35f);
                                   });
    board.drawing_saved.subscribe(board, [&sounds, &paper, save = save_sound()] {
        sounds.play_once(save);
        // A negative punch shrinks the paper briefly on all axes, whereas clearing widens and
        // flattens it, so the two events look different.
        punch_scale(paper, Vec3{-0.04f}, 0.4f);
    });
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.orthographic = true, .backdrop_top = rgb(0xF6DDB8), .backdrop_bottom = rgb(0xEBC496)});
    auto& board = root.add<BoardDrawing>();
    Object& hud = add_hud(root);
    add_image(hud, "Desk", Layout::fill(), {.sprite = load_sprite("drawingboard/desk"), .fit = Fit::Cover});
    add_paper(hud, board);
    add_top_buttons(hud, board);
    add_tool_row(hud, board);
    add_colour_row(hud, board);
    add_cursor(hud, board);
    Object& hint = add_hint(hud, {.caption = "Draw with your finger",
                                  .at = {0.3f, 0.62f},
                                  .to = Vec2{0.7f, 0.5f},
                                  .caption_height = 560});
    // A second subscriber on the canvas's touch area, beside the board's own, so the press that
    // hides the hint also reaches the board. It is tied to the hint, the object it refers to.
    board.imageCanvas->object().get<TouchArea>().pressed.subscribe(
        hint, [&hint](const PointerEvent&) { hint.set_active(false); });
    add_tool_sounds(root, board);
    add_drawings_panel(hud, board);
    add_save_popup(hud, board);
    add_drawing_popup(hud, board);
    add_feedback(root, hud, board);
}

}  // namespace games::drawingboard
