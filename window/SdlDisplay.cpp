/*
 * Turns the screen's attribute numbers into window pixels and sends the changed parts to the
 * window. Stale tells whether a frame is due; Present picks the areas, and Draw converts them
 * through the tables that Relayout built. The palette, pointer and sizes last shown are kept so
 * that the next call can find what differs, while invalid_ forces a full redraw. Mouse coordinates
 * go the other way, from window to framebuffer to screen pixel.
 */
#include "window/SdlDisplay.h"

#include <algorithm>
#include <vector>

#include "platform/HelpOverlay.h"

namespace sw {

namespace {

// The screen pixels the pointer covers, clipped at the edges: at x = 635 just columns 635 to 639
// remain. A hidden pointer gives an empty area, which Present skips.
ScreenRect PointerArea(const PointerView& pointer) {
  if (!pointer.visible) return {};
  return Intersect({pointer.at.x, pointer.at.y, kPointerWidth, kPointerHeight},
                   {0, 0, kScreenWidth, kScreenHeight});
}

}  // namespace

SdlDisplay::SdlDisplay(SDL_Window* window, Screen& screen) : window_(window), screen_(screen) {}

// Frees the shadow alone, since SDL owns the window's surface and frees it with the window.
SdlDisplay::~SdlDisplay() {
  if (shadow_ != nullptr) SDL_FreeSurface(shadow_);
}

void SdlDisplay::ShowHelp(bool shown) {
  if (shown == HelpShown()) return;
  if (shown) {
    help_ = DrawHelpLayer(WindowOwnKeys());
  } else {
    help_.clear();
  }
  // The box is not drawn into the screen, so no drawn rectangle reports it coming or going; the
  // whole picture has to be redone.
  invalid_ = true;
}

PictureRect SdlDisplay::Picture() const {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // Without a surface the last layout is the best answer there is.
  if (surface == nullptr) return picture_;
  return FitPicture(surface->w, surface->h);
}

bool SdlDisplay::Stale(const PointerView& pointer) const {
  if (invalid_ || !screen_.Drawn().Empty()) return true;
  // A pointer that moved while hidden in both the last frame and this one changes nothing visible,
  // so it does not call for a frame.
  if (!(pointer == shownPointer_) && (pointer.visible || shownPointer_.visible)) return true;
  for (int attribute = 0; attribute < 16; ++attribute) {
    if (screen_.PaletteEntry(attribute) != shownPalette_[static_cast<std::size_t>(attribute)]) {
      return true;
    }
  }
  return false;
}

// Rebuilds all that depends on the window's size. The tables give the screen column or row for
// each output column or row, so that Draw needs no division per pixel: in a picture 1280 wide,
// output columns 0 and 1 both hold 0.
void SdlDisplay::Relayout(SDL_Surface* surface) {
  outputWidth_ = surface->w;
  outputHeight_ = surface->h;
  picture_ = FitPicture(outputWidth_, outputHeight_);
  sourceColumn_.resize(static_cast<std::size_t>(picture_.width));
  for (int o = 0; o < picture_.width; ++o) {
    // ToScreenPixel expects framebuffer coordinates, bars included, hence the picture's origin is
    // added to the offset.
    sourceColumn_[static_cast<std::size_t>(o)] =
        ToScreenPixel(picture_, picture_.x + o, picture_.y).x;
  }
  sourceRow_.resize(static_cast<std::size_t>(picture_.height));
  for (int o = 0; o < picture_.height; ++o) {
    sourceRow_[static_cast<std::size_t>(o)] = ToScreenPixel(picture_, picture_.x, picture_.y + o).y;
  }
  if (shadow_ != nullptr) SDL_FreeSurface(shadow_);
  shadow_ = nullptr;
  // Draw writes 32-bit pixels. For a surface of another depth it draws into this one of the same
  // size, and the blit in Present converts the result.
  if (surface->format->BytesPerPixel != 4) {
    shadow_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888);
  }
}

void SdlDisplay::Present(const PointerView& pointer) {
  // Asked for anew at each frame, because SDL replaces the surface when the window is resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // Leaving here keeps the drawn areas and invalid_ as they are, so the next successful call still
  // shows those changes.
  if (surface == nullptr) return;
  const bool whole = invalid_ || surface->w != outputWidth_ || surface->h != outputHeight_;
  if (whole) Relayout(surface);
  SDL_Surface* target = shadow_ != nullptr ? shadow_ : surface;
  if (target->format->BytesPerPixel != 4) return;

  bool paletteChanged = false;
  // Pixels hold attribute numbers, so a new palette entry can recolour any part of the picture
  // without anything having been drawn.
  for (int attribute = 0; attribute < 16; ++attribute) {
    paletteChanged |=
        screen_.PaletteEntry(attribute) != shownPalette_[static_cast<std::size_t>(attribute)];
  }
  // What to convert: the whole picture after a palette change, otherwise what was drawn and the
  // pointer's old and new places.
  std::vector<ScreenRect> areas;
  if (whole || paletteChanged) {
    areas.push_back({0, 0, kScreenWidth, kScreenHeight});
  } else {
    areas.assign(screen_.Drawn().begin(), screen_.Drawn().end());
    if (!(pointer == shownPointer_)) {
      areas.push_back(PointerArea(pointer));
      // Redrawing the old place from the screen's pixels is what erases the pointer there.
      areas.push_back(PointerArea(shownPointer_));
    }
  }

  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  // Clears the bars too, which no area covers.
  if (whole) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  std::vector<SDL_Rect> changed;
  for (const ScreenRect& area : areas) {
    if (area.Empty()) continue;
    Draw(target, area, pointer);
    const Span columns = OutputSpan(area.x, area.x + area.width, kScreenWidth, picture_.width);
    const Span rows = OutputSpan(area.y, area.y + area.height, kScreenHeight, picture_.height);
    const SDL_Rect rect{picture_.x + columns.first, picture_.y + rows.first,
                        columns.last - columns.first, rows.last - rows.first};
    // In a picture smaller than the screen a narrow area may fall between output pixels and have
    // nothing to send.
    if (rect.w > 0 && rect.h > 0) changed.push_back(rect);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  // One rectangle for the full window, so that the bars are sent along with the picture.
  if (whole) changed.assign(1, SDL_Rect{0, 0, surface->w, surface->h});

  if (!changed.empty()) {
    for (SDL_Rect& rect : changed) {
      // Comes after the unlock, as SDL does not allow a blit from a locked surface.
      if (target != surface) SDL_BlitSurface(target, &rect, surface, &rect);
    }
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
    ++presentedFrames_;
  }

  // From here on the window's contents are the baseline: the drawn areas are dropped and the
  // palette and pointer just shown are stored for the next comparison.
  screen_.ForgetDrawn();
  for (int attribute = 0; attribute < 16; ++attribute) {
    shownPalette_[static_cast<std::size_t>(attribute)] = screen_.PaletteEntry(attribute);
  }
  shownPointer_ = pointer;
  invalid_ = false;
}

// Converts one area of the screen. It relies on the tables from Relayout, and the area must lie
// within the screen because its columns index the line buffer directly.
void SdlDisplay::Draw(SDL_Surface* target, const ScreenRect& area, const PointerView& pointer) {
  std::array<Uint32, 16> colors{};
  for (int attribute = 0; attribute < 16; ++attribute) {
    const uint32_t rgb = Screen::EgaRgb(screen_.PaletteEntry(attribute));
    colors[static_cast<std::size_t>(attribute)] =
        SDL_MapRGB(target->format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                   static_cast<Uint8>(rgb));
  }
  const Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
  const Uint32 white = SDL_MapRGB(target->format, 255, 255, 255);

  const Span columns = OutputSpan(area.x, area.x + area.width, kScreenWidth, picture_.width);
  const Span rows = OutputSpan(area.y, area.y + area.height, kScreenHeight, picture_.height);
  // Indexed by screen column and filled just for the area's columns. OutputSpan picks output
  // columns whose source lies in the area, so the others are not read.
  std::array<Uint32, kScreenWidth> line{};
  // No row is -1, so the first output row always fills the line.
  int lineRow = -1;
  const auto* pixels = screen_.Pixels().data();
  for (int o = rows.first; o < rows.last; ++o) {
    const int y = sourceRow_[static_cast<std::size_t>(o)];
    if (y != lineRow) {
      // One screen row becomes several output rows; its colours are worked out once.
      for (int x = area.x; x < area.x + area.width; ++x) {
        // The mask keeps the index within the sixteen colours.
        line[static_cast<std::size_t>(x)] = colors[pixels[y * kScreenWidth + x] & 15];
      }
      if (!help_.empty()) {
        for (int x = area.x; x < area.x + area.width; ++x) {
          const uint32_t argb = help_[static_cast<std::size_t>(y * kScreenWidth + x)];
          // Zero marks a spot the help box leaves open, where the screen shows through. The box is
          // laid before the pointer, which therefore stays on top.
          if (argb != 0) {
            line[static_cast<std::size_t>(x)] =
                SDL_MapRGB(target->format, static_cast<Uint8>(argb >> 16),
                           static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb));
          }
        }
      }
      if (pointer.visible && y >= pointer.at.y && y < pointer.at.y + kPointerHeight) {
        for (int x = std::max(area.x, pointer.at.x);
             x < std::min(area.x + area.width, pointer.at.x + kPointerWidth); ++x) {
          // Any mark other than X and W leaves the colour beneath, which gives the arrow its
          // outline.
          const char mark = PointerPixel(x - pointer.at.x, y - pointer.at.y);
          if (mark == 'X') line[static_cast<std::size_t>(x)] = black;
          if (mark == 'W') line[static_cast<std::size_t>(x)] = white;
        }
      }
      lineRow = y;
    }
    // The pitch counts bytes and may include padding, so the row is found in bytes before the
    // cast; picture_.x is then added in pixels.
    auto* out =
        reinterpret_cast<Uint32*>(static_cast<uint8_t*>(target->pixels) +
                                  static_cast<std::ptrdiff_t>(picture_.y + o) * target->pitch) +
        picture_.x;
    for (int c = columns.first; c < columns.last; ++c) {
      out[c] = line[static_cast<std::size_t>(sourceColumn_[static_cast<std::size_t>(c)])];
    }
  }
}

PictureRect SdlDisplay::ToOutput(int windowX, int windowY, int& outputX, int& outputY) const {
  // The framebuffer may have more pixels than the window has coordinates (high-density screens).
  // Both sizes are read now rather than taken from the last frame shown: the mouse moves before
  // the first frame and between a resize and the next one, and is placed by the size it moved in.
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  int outputWidth = 0, outputHeight = 0;
  SDL_GetWindowSizeInPixels(window_, &outputWidth, &outputHeight);
  // With a framebuffer 1920 wide for a window 960 wide, 100 becomes 200. The product is taken in
  // long long so it cannot overflow, and a window size of zero passes the coordinate through.
  outputX = windowWidth > 0
                ? static_cast<int>(static_cast<long long>(windowX) * outputWidth / windowWidth)
                : windowX;
  outputY = windowHeight > 0
                ? static_cast<int>(static_cast<long long>(windowY) * outputHeight / windowHeight)
                : windowY;
  return FitPicture(outputWidth, outputHeight);
}

// A coordinate on a bar gives the nearest pixel at the picture's edge, so the pointer stays on the
// screen; OverPicture tells the two cases apart.
ScreenPoint SdlDisplay::ScreenPixelAt(int windowX, int windowY) const {
  int x = 0, y = 0;
  const PictureRect picture = ToOutput(windowX, windowY, x, y);
  return ToScreenPixel(picture, x, y);
}

bool SdlDisplay::OverPicture(int windowX, int windowY) const {
  int x = 0, y = 0;
  const PictureRect picture = ToOutput(windowX, windowY, x, y);
  return x >= picture.x && x < picture.x + picture.width && y >= picture.y &&
         y < picture.y + picture.height;
}

}  // namespace sw
