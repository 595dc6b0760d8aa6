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
  }
  return *canvas_;
}

PixelRect Picture::TakeDirty() { return canvas_ ? canvas_->TakeDirty() : PixelRect{}; }
