/*
 * Checks the round trip through PNG and the size limit, including a header that promises far more
 * pixels than its bytes hold.
 */
#include "engine/render/bitmap.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// A picture's signature and header alone, as a damaged or hostile file may give them.
std::string header_only(std::uint32_t width, std::uint32_t height) {
    // 33 bytes are the 8 of the signature and the 25 of the header chunk, where width starts at
    // byte 16 and height at byte 20.
    std::string png = Bitmap({1, 1}, {}).to_png().substr(0, 33);
    for (const auto [at, value] : {std::pair{16, width}, std::pair{20, height}}) {
        // PNG numbers are big-endian: 16384 is written as 0, 0, 64, 0.
        for (int i = 0; i < 4; ++i)
            png[static_cast<std::size_t>(at + i)] = static_cast<char>(value >> (24 - 8 * i));
    }
    return png;
}

TEST(Png, ALimitRefusesALargerPictureFromItsHeaderAlone) {
    Bitmap picture({3, 2}, {10, 20, 30, 255});
    picture.at(2, 1) = {1, 2, 3, 4};
    const std::string png = picture.to_png();
    EXPECT_EQ(Bitmap::png_size(png), IVec2(3, 2));
    EXPECT_EQ(Bitmap::from_png(png), picture);
    EXPECT_EQ(Bitmap::from_png(png, {3, 2}), picture);
    // Each limit fails on one side only: first 3 is wider than 2, then 2 is taller than 1.
    EXPECT_EQ(Bitmap::from_png(png, {2, 5}), std::nullopt);
    EXPECT_EQ(Bitmap::from_png(png, {5, 1}), std::nullopt);

    const std::string huge = header_only(16384, 16384);
    EXPECT_EQ(Bitmap::png_size(huge), IVec2(16384, 16384));
    EXPECT_EQ(Bitmap::from_png(huge, {1000, 1000}), std::nullopt);
    EXPECT_EQ(Bitmap::png_size("not a picture"), std::nullopt);
    EXPECT_EQ(Bitmap::png_size(""), std::nullopt);
}

}  // namespace
}  // namespace engine
