/*
 * Draws on a pixel canvas with a pencil, an eraser or stickers, and handles the colours that need
 * a reward. A press marks the canvas at once, while a drag only records a segment in pencilFrom,
 * pencilTo and drawPencil for on_frame() to draw. The canvas texture is made in start_up(), which
 * must have run before the first touch. Sounds start with a press or a drawn segment and stop on
 * release or when the finger rests.
 */
#include "games/cuttoys/drawingboard/board_drawing.hpp"

#include "engine/core/log.hpp"

namespace games::drawingboard {
namespace {

// About a tenth of a second at 60 frames a second, so a short pause within a stroke does not cut
// the sound.
constexpr int still_frames_before_quiet = 6;
/// The grid's pictures are 192 units high, which is 192 pixels on the widest screens.
constexpr int thumbnail_side = 192;

}  // namespace

Routine BoardDrawing::start_up() {
    instance = this;
    isdrawingreward = false;
    colornumber = 0;
    colour_locks().are_active() ? afterreward() : norewardedvideos();
    entries = FileHandler::ReadListFromJSON(filename);

    const Vec2 size = imageCanvas->object().get<UiRect>().size();
    // One pixel for each unit of the image, which to_canvas() relies on when it uses units as
    // pixels.
    textureDrawingAux =
        std::make_unique<TextureDrawingAux>(static_cast<int>(size.x), static_cast<int>(size.y), 1);
    textureDrawingAux->Clear(eraseColor);
    imageCanvas->sprite = Sprite{textureDrawingAux->Texture()};
    thumbnails_ = std::make_unique<Thumbnails>(largest_drawing, thumbnail_side);
    // canvas_cleared is raised a frame later, so listeners that subscribe during the first frame
    // still hear it.
    co_await next_frame();
    isnew = true;
    ClearCanvas();
}

void BoardDrawing::TogglePencilWithSize(int size) {
    mode = Mode::Pencil;
    drawingSize = size;
}

void BoardDrawing::ToggleEraserWithSize(int size) {
    mode = Mode::Eraser;
    drawingSize = size;
}

void BoardDrawing::ToggleSticker(TexturePtr sticker) {
    stickerTexture = std::move(sticker);
    mode = Mode::Sticker;
}

void BoardDrawing::ClearCanvas() {
    clicked = false;
    textureDrawingAux->Clear(eraseColor);
    // After clearing, a save makes a new drawing and does not replace the one that was being
    // edited.
    isnew = true;
    canvas_cleared.raise();
}

void BoardDrawing::ChangeMarker(int a) {
    show_only(colormarkers, a);
}

std::optional<Vec2> BoardDrawing::to_canvas(Vec2 screen_point) const {
    const Object& canvas = imageCanvas->object();
    const Rect area = canvas.get<UiRect>().area();
    // An image without a size has no pixels to draw on, so callers get nothing and stop.
    if (area.size().x <= 0 || area.size().y <= 0) return std::nullopt;
    // In the image's own units, so that a canvas that springs or tilts still draws under the finger.
    return Vec2(canvas.to_local(Vec3(screen_point, 0))) - area.min;
}

void BoardDrawing::place_cursor(Vec2 screen_point) {
    chak->set_position({std::nearbyint(screen_point.x), std::nearbyint(screen_point.y), 0});
}

void BoardDrawing::OnPointerDown(const PointerEvent& event) {
    chak->set_active(true);
    place_cursor(event.position);
    const std::optional<Vec2> point = to_canvas(event.position);
    if (!point) return;
    const int x = round_to_int(point->x), y = round_to_int(point->y);
    // The first drag then starts exactly at the press.
    stroke_ends_[event.finger] = *point;
    switch (mode) {
        case Mode::Sticker:
            if (!stickerTexture) {
                log_error("Sticker texture not set!");
                return;
            }
            // Centres the sticker on the finger: 101 pixels wide at x = 200, it starts at 200 - 50
            // = 150.
            textureDrawingAux->DrawTexture(x - stickerTexture->size().x / 2, y - stickerTexture->size().y / 2,
                                           stickerTexture->bitmap());
            sticker_stamped.raise(event.position);
            // Leaves before clicked is set and before a sound starts: a sticker is not a stroke.
            return;
        case Mode::Eraser:
            textureDrawingAux->DrawCircleFill(x, y, drawingSize, TextureDrawingAux::to_pixel(eraseColor),
                                              true);
            break;
        case Mode::Pencil:
            textureDrawingAux->DrawCircleFill(x, y, drawingSize, TextureDrawingAux::to_pixel(drawingColor),
                                              false);
            break;
    }
    clicked = true;
    // Gives the sound its full six frames, even if the finger does not move after the press.
    still_frames_ = 0;
    (mode == Mode::Eraser ? rub : scribble)->play();
}

void BoardDrawing::OnPointerDrag(const PointerEvent& event) {
    if (mode == Mode::Sticker) return;
    const std::optional<Vec2> to = to_canvas(event.position), from = to_canvas(event.position - event.delta);
    if (!to || !from) return;
    // The stroke carries on from where it last reached, so no movement is lost between two segments.
    const auto end = stroke_ends_.find(event.finger);
    // A finger with no recorded end, such as one whose press was not seen here, starts from its
    // position before this movement.
    pencilFrom = end != stroke_ends_.end() ? end->second : *from;
    pencilTo = *to;
    stroke_ends_[event.finger] = *to;
    drawPencil = true;
}

void BoardDrawing::OnPointerUp(const PointerEvent& event) {
    chak->set_active(false);
    // Without this, the finger's next stroke could be joined to the end of this one.
    stroke_ends_.erase(event.finger);
    scribble->stop();
    rub->stop();
}

void BoardDrawing::on_frame() {
    // Empty until start_up() has made it, and frames may run before that.
    if (thumbnails_) {
        if (DrawingsPanel->is_active()) fill_grid();
        show_made_thumbnails();
    }
    if (!drawPencil) {
        // A finger that rests on the paper makes no sound.
        if (++still_frames_ == still_frames_before_quiet) {
            scribble->stop();
            rub->stop();
        }
        return;
    }
    still_frames_ = 0;
    drawPencil = false;
    const bool erases = mode == Mode::Eraser;
    textureDrawingAux->DrawPencil(pencilFrom, pencilTo, drawingSize,
                                  TextureDrawingAux::to_pixel(erases ? eraseColor : drawingColor), erases);
    place_cursor(input().pointer());
    AudioSource& sound = *(erases ? rub : scribble);
    // Started only when silent, since playing it again for each segment would keep restarting it.
    if (!sound.is_playing()) sound.play();
}

void BoardDrawing::afterreward() {
    const ItemLocks locks = colour_locks();
    for (int n = first_locked_colour; n < colour_count; ++n) {
        // The buttons begin at the first locked colour: colour 4 has button 0 and colour 10 has
        // button 6. A shorter list is allowed.
        const auto index = static_cast<std::size_t>(n - first_locked_colour);
        if (index < rewardedbuttons.size()) rewardedbuttons[index]->set_active(!locks.is_unlocked(n));
    }
}

void BoardDrawing::norewardedvideos() {
    for (const Ref<Object>& lock : rewardedbuttons) lock->set_active(false);
}

void BoardDrawing::drawingrewardedbutton(int clrno) {
    // Remembered for givereward(), which unlocks and selects this colour.
    colornumber = clrno;
    ask_for_reward(isdrawingreward);
}

void BoardDrawing::givereward() {
    // Unlocked before afterreward(), which hides the lock of each unlocked colour.
    colour_locks().unlock(colornumber);
    afterreward();
    ChangeMarker_withoutad(colornumber);
    colourobjects.at(static_cast<std::size_t>(colornumber))->get<ColorSelector>().OnClick();
    mode = Mode::Pencil;
    drawingSize = 4;
    // Raised last, so listeners already find the pencil, its size and the new colour in place.
    tool_reset.raise();
}

void ColorSelector::OnClick() {
    // A button without a board logs its path, so it can be found in the scene, and changes
    // nothing.
    if (!bdrawing) {
        log_error("No DrawingCanvas assigned to button: {}", object().path());
        return;
    }
    bdrawing->drawingColor = color;
}

// Only subscribes: the slider's value reaches the source at the first change, not here.
void SliderSound::on_create() {
    if (!myAudio) myAudio = object().get<AudioSource>();
    myslider = object().get<Slider>();
    myslider->changed.subscribe(*this, [this](float) { ChangeSoundVolume(); });
}

}  // namespace games::drawingboard
