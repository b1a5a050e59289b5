/*
 * Opens an SDL window with an OpenGL ES 3.0 context, either on the desktop or on SDL's offscreen
 * driver. Construction runs from the video system to the window to the context, and a step that
 * fails throws with SDL's own message. Destruction runs the other way round.
 */
#include "device/window.hpp"

#include <SDL.h>
#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
// The GL driver stays loaded, so that the leak checker can tell its memory from ours.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace desktop {
namespace {

constexpr int smallest_width = 180, smallest_height = 240;

// Call it directly after the SDL call it checks, since SDL keeps only its latest error.
void require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

struct Video {
    explicit Video(Window::Kind kind) {
        if (kind == Window::Kind::Offscreen) {
            // Override priority makes this win over a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Without SDL's handlers, an interrupt such as Ctrl+C ends the process as usual and
            // doesn't become a quit event.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // SDL would otherwise copy touches to mouse events and the reverse, and one press could
        // arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "reach a display");
    }
    // Shuts down every SDL subsystem, sound included, so a Speaker has to be gone before the
    // window is.
    ~Video() { SDL_Quit(); }
};

/// SDL falls back on drawing nowhere, which would leave a player with no window and no word.
bool has_display() {
    // The offscreen driver is fine when a hint names it, as the constructor above does; without a
    // hint it means that SDL found no display.
    return std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen" || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

// Members are destroyed in reverse, so their order matters: the context goes before its window,
// and SDL itself last.
struct Window::Parts {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
};

// The Video is built in place, with no temporary whose destructor would shut SDL down again.
Window::Window(Kind kind, engine::IVec2 size) : parts_(new Parts{Video(kind)}) {
    if (!has_display()) throw std::runtime_error("cannot reach a display");
    // These attributes only count if they are set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    parts_->window.reset(
        SDL_CreateWindow("Serevo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    require(parts_->window != nullptr, "open a window with OpenGL ES 3.0");
    parts_->context.reset(SDL_GL_CreateContext(parts_->window.get()));
    require(parts_->context != nullptr, "start OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(parts_->window.get(), smallest_width, smallest_height);
    // Makes swap() wait for the display's refresh. It applies to the current context, so it has to
    // follow the context's creation.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

engine::IVec2 Window::pixels() const {
    // Drawable pixels, not window units: on a display with a scale of 2, a window of 400 by 800
    // can give 800 by 1600.
    engine::IVec2 size{};
    SDL_GL_GetDrawableSize(parts_->window.get(), &size.x, &size.y);
    return size;
}

void Window::swap() {
    SDL_GL_SwapWindow(parts_->window.get());
}

engine::Path standard_data_folder() {
    // SDL creates the folder if needed and hands over the text, which must be released with
    // SDL_free. On failure it gives null, and a folder under the temporary one is named instead.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "serevo"), &SDL_free);
    return folder ? engine::Path(folder.get()) : std::filesystem::temp_directory_path() / "serevo";
}

}  // namespace desktop
