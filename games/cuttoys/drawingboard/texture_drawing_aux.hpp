#pragma once

#include "games/common/game.hpp"

namespace games::drawingboard {

/// The drawing board's canvas: an RGBA buffer in memory, mirrored into a texture once per operation.
/// Caller coordinates and radii are multiplied by `Scale`; pixel (0, 0) is the bottom left.
class TextureDrawingAux {
public:
    TextureDrawingAux(int width, int height, int scale);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Scale() const { return scale_; }
    const TexturePtr& Texture() const { return texture_; }
    /// The buffer is the texture's own picture, so it is never held twice.
    const Bitmap& pixels() const { return texture_->bitmap(); }

    void Clear() { Clear(palette::white); }
    void Clear(Colour clearColor);
    /// Despite its name, `diameter` is the disc's radius: 4 gives a disc 9 pixels across.
    void DrawCircleFill(int x, int y, int diameter, Pixel color, bool eraserMode);
    /// A disc at each end and the band between them.
    void DrawPencil(Vec2 from, Vec2 to, int radius, Pixel color, bool eraserMode);
    /// Blends the whole picture in, alpha included, with its lower-left corner at (x, y).
    void DrawTexture(int x, int y, const Bitmap& drawTexture);
    /// Writes the canvas as a PNG into the data folder, replacing the file whole. False when it failed.
    [[nodiscard]] bool SaveToFile(const std::string& file) const;

    /// The 8-bit form of a colour, halves rounded to even.
    static Pixel to_pixel(Colour colour);

private:
    /// A square of (2r + 1)² cells; those that equal the colour are inside the disc.
    using Mask = std::vector<Pixel>;

    void SetPixel(int x, int y, Pixel color, bool eraserMode);
    static Mask GetCirclePixels(int radius, Pixel color);
    void DrawCircleFillInternal(int x, int y, int radius, const Mask& circlePixels, Pixel color,
                                bool eraserMode);
    void DrawPolygonInternal(const std::array<Vec2, 4>& points, Pixel color, bool eraserMode);
    /// Marks rows `first` to `last` as changed, for the texture to show them. Every public operation
    /// does this once, for the rows that it may change, before it changes them.
    Bitmap& upload(int first, int last);

    int scale_, width_, height_;
    TexturePtr texture_;
    Bitmap* pixels_ = nullptr;
};

}  // namespace games::drawingboard
