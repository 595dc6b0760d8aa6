/*
 * Builds the bitmap and its canvas together on first access, so a non-null canvas_ means TakeDirty
 * has a bitmap to measure.
 */
#include "canvas/picture.h"

Picture::Picture(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}

void Picture::SetSize(std::int32_t width, std::int32_t height) {
  width_ = width;
  height_ = height;
}

TCanvas& Picture::Canvas() {
  if (!canvas_) {
    bitmap_ = std::make_unique<::Bitmap>(width_, height_, clWhite);
    canvas_ = std::make_unique<TCanvas>(*bitmap_);
    // A new bitmap has never been shown.
    wholeDirty_ = true;
  }
  return *canvas_;
}

PixelRect Picture::TakeDirty() {
  if (!canvas_) return {};
  // Taken even when the whole bitmap is returned, so these marks are not reported again next time.
  const PixelRect marked = canvas_->TakeDirty();
  if (!wholeDirty_) return marked;
  wholeDirty_ = false;
  return {0, 0, bitmap_->Width(), bitmap_->Height()};
}
