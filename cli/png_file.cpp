/*
 * Converts a bitmap into packed RGB rows and has libpng write them to an open stream. WritePng
 * owns the buffers and WriteRows makes the libpng calls, so a longjmp out of libpng does not skip
 * the destructors of the vectors. The stream stays open and belongs to the caller.
 */
#include "cli/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

namespace {

// libpng's own handlers print to stderr; the caller says what went wrong,
// in its one line.
void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// Only plain data lives here, since libpng reports errors by longjmp.
bool WriteRows(std::FILE* file, std::uint32_t width, std::uint32_t height, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // setjmp returns 0 at first and 1 when Fail jumps back here, and both structs are then freed. It
  // must stand before the calls below, which may fail that way.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Hands over the row pointers; png_write_png reads the pixels through them, so they must live
  // until it returns.
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::ferror(file) == 0;
}

}  // namespace

bool WritePng(const Bitmap& bitmap, std::FILE* file) {
  const auto width = static_cast<std::size_t>(bitmap.Width());
  const auto height = static_cast<std::size_t>(bitmap.Height());
  if (width == 0 || height == 0) return false;
  std::vector<png_byte> rgb(width * height * 3);
  std::vector<png_bytep> rows(height);
  for (std::size_t y = 0; y < height; ++y) {
    // Rows lie end to end at three bytes a pixel: at width 433, row 1 starts at byte 1299.
    rows[y] = rgb.data() + y * width * 3;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint32_t argb = OpaqueArgb(bitmap.At(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)));
      // The casts keep the low eight bits: 0xFF3366CC gives 0x33, 0x66 and 0xCC, and the alpha
      // byte is dropped.
      rows[y][x * 3] = static_cast<png_byte>(argb >> 16);
      rows[y][x * 3 + 1] = static_cast<png_byte>(argb >> 8);
      rows[y][x * 3 + 2] = static_cast<png_byte>(argb);
    }
  }
  return WriteRows(file, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), rows.data());
}
