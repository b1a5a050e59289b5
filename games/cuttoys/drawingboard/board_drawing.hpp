#pragma once

#include <chrono>

#include "games/common/item_row.hpp"
#include "games/cuttoys/drawingboard/drawing_files.hpp"
#include "games/cuttoys/drawingboard/texture_drawing_aux.hpp"
#include "games/cuttoys/drawingboard/thumbnails.hpp"

namespace games::drawingboard {

/// The drawing board: pencil, eraser and stickers on a pixel canvas, and the player's saved drawings.
class BoardDrawing : public Behaviour {
public:
    enum class Mode { Pencil, Eraser, Sticker };

    static inline Ref<BoardDrawing> instance;
    static inline bool isdrawingreward = false;
    /// The colours that need a rewarded video.
    static constexpr int first_locked_colour = 4, colour_count = 11;

    // --- Tools ---
    Ref<Image> imageCanvas;
    Colour eraseColor = palette::white;
    std::unique_ptr<TextureDrawingAux> textureDrawingAux;
    Mode mode = Mode::Pencil;
    int drawingSize = 4;
    Colour drawingColor{1, 0, 0, 1};
    Vec2 pencilFrom{}, pencilTo{};
    bool drawPencil = false;
    TexturePtr stickerTexture;
    Ref<Object> chak;
    std::vector<Ref<Object>> colormarkers;
    std::vector<Ref<Object>> colourobjects;
    std::vector<Ref<Object>> rewardedbuttons;
    int colornumber = 0;
    /// The canvas has had a pencil or eraser touch since it was last cleared.
    bool clicked = false;
    std::string stowboxstring = "drawingcolour";
    /// Playing while the pencil or the eraser moves.
    Ref<AudioSource> scribble, rub;
    Event<Vec2> sticker_stamped;
    /// After `givereward` has picked the small pencil.
    Event<> canvas_cleared, drawing_saved, tool_reset;

    // --- Saved drawings ---
    /// The index file in the data folder.
    std::string filename{index_file_name};
    std::vector<InputEntry> entries;
    /// The next save makes a new file.
    bool isnew = true;
    int Imagenumbertoedit = 0;
    std::chrono::system_clock::time_point FILENAME;
    std::string drawingname;
    Ref<Object> parentobj;
    Template imageprefab;
    Ref<Object> DrawingsPanel, nodrawing, Savepopup, EditOptionPopup;
    Ref<Image> EditoptionImage;
    std::string share_link = "https://example.org/serevo";

    /// Colours from `first_locked_colour` on need a video while the board's rewards are on.
    ItemLocks colour_locks() const {
        return {stowboxstring, first_locked_colour, colour_count, &TavelSVManager::myboolfordrawingreward};
    }

    void TogglePencilWithSize(int size);
    void ToggleEraserWithSize(int size);
    void ToggleSticker(TexturePtr sticker);
    void SetColor(Colour color) { drawingColor = color; }
    void ClearCanvas();
    void ChangeMarker(int a);
    void ChangeMarker_withoutad(int a) { ChangeMarker(a); }
    void drawingrewardedbutton(int clrno);
    void givereward();
    void afterreward();
    void norewardedvideos();

    void OnPointerDown(const PointerEvent& event);
    void OnPointerDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);

    void SaveToFile();
    void SaveasUpdate();
    void SaveAsNew();
    void CloseSavepopup();
    void OpenDrawingpanel();
    void CloseDrawingpanel();
    void UpdateDrawingList();
    void LoadClickedDrawing(int number);
    void GetEditnumber(int a);
    void Edit();
    void Delete();
    void ShareDrawing();
    void Close();
    Sprite LoadSprite(const std::string& path) const;

    void on_frame() override;

private:
    void on_create() override { clicked = false; }
    void on_start() override { start(start_up()); }
    Routine start_up();
    /// In canvas pixels, from the bottom left of the canvas image.
    std::optional<Vec2> to_canvas(Vec2 screen_point) const;
    void place_cursor(Vec2 screen_point);
    /// Writes the canvas as a new drawing, and says so with `saved_text`.
    void save_new(const char* saved_text);
    /// A time-stamped name that no drawing has, counting on from `FILENAME`.
    std::string free_drawing_name();
    bool is_listed(const std::string& name) const;
    void clear_grid();
    /// Makes the grid's items for the rows in view, and removes those that have left it: a list may be
    /// far longer than any screen.
    void fill_grid();
    /// Puts the thumbnails that have been made since the last frame into the grid.
    void show_made_thumbnails();
    /// Nothing for a missing file, or one that is no picture up to `largest_drawing`.
    std::optional<Bitmap> read_drawing(const std::string& path) const;
    void show_toast(const std::string& text);

    /// Where each finger's stroke has reached, in canvas pixels.
    std::map<int, Vec2> stroke_ends_;
    int still_frames_ = 0;
    std::unique_ptr<Thumbnails> thumbnails_;
    /// The grid's items, by their place in the list.
    std::map<int, Ref<Object>> grid_items_;
};

/// One colour button.
class ColorSelector : public Behaviour {
public:
    Colour color;
    Ref<BoardDrawing> bdrawing;

    void OnClick();
};

/// Sets an audio source's volume from a slider on the same object. The source is the one it is given,
/// else the one on its own object.
class SliderSound : public Behaviour {
public:
    explicit SliderSound(Ref<AudioSource> audio = {}) : myAudio(std::move(audio)) {}

    Ref<AudioSource> myAudio;
    Ref<Slider> myslider;

    void ChangeSoundVolume() { myAudio->volume = myslider->value(); }

private:
    void on_create() override;
};

/// A thumbnail in the drawings panel.
class DrawingButton : public Behaviour {
public:
    int buttonno = 0;
    Ref<Button> thisbutton;

    void ClickMethod() { BoardDrawing::instance->GetEditnumber(buttonno); }

private:
    void on_create() override;
};

}  // namespace games::drawingboard
