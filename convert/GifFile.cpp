/*
 * Encodes indexed images as a looping GIF in memory through giflib. EncodeGif checks the frames,
 * then drives a GifEncoding in the order the format needs: screen and colour table, loop
 * extension, the frames, close. giflib passes its bytes to Append, which grows the output vector.
 * A failed step ends the encoding with an error text, and the destructor releases what is still
 * held. The first frame's palette serves all the frames.
 */
#include "convert/GifFile.h"

#include <gif_lib.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace sw {

namespace {

// giflib's write callback; UserData is the vector given to EGifOpen. Returning the full count
// tells giflib that the write succeeded.
int Append(GifFileType* gif, const GifByteType* bytes, int count) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + count);
  return count;
}

// GifErrorString returns null for a code it does not know, and a std::string must not be built
// from null.
std::string Why(int error) {
  const char* text = GifErrorString(error);
  return text != nullptr ? text : "giflib could not encode the animation";
}

// The steps of one encoding; the file is closed, and its memory released, however they end.
class GifEncoding {
 public:
  // The vector must outlive this object, because closing the file still writes to it.
  explicit GifEncoding(std::vector<uint8_t>& out) { gif_ = EGifOpen(&out, Append, &error_); }
  ~GifEncoding() {
    // Close() sets gif_ to null, so a finished file is not closed twice. giflib keeps its own copy
    // of the colour map, so this one is freed separately.
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
    if (colors_ != nullptr) GifFreeMapObject(colors_);
  }
  GifEncoding(const GifEncoding&) = delete;
  GifEncoding& operator=(const GifEncoding&) = delete;

  bool Opened() const { return gif_ != nullptr; }
  // An open file carries its own error code; error_ serves when there is no file, after a failed
  // open or after Close().
  int Error() const { return gif_ != nullptr ? gif_->Error : error_; }

  bool PutScreen(const IndexedImage& first) {
    // A GIF colour table holds a power of two entries.
    const int entries = std::max(2, static_cast<int>(std::bit_ceil(first.palette.size())));
    // Entries beyond the palette stay black: 5 colours give a table of 8, and 1 colour gives 2.
    std::vector<GifColorType> table(static_cast<std::size_t>(entries), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < first.palette.size(); ++i) {
      const uint32_t rgb = first.palette[i];
      // The casts keep the low byte of each shift: 0xAA5500 gives 0xAA, 0x55 and 0x00.
      table[i] = {static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                  static_cast<GifByteType>(rgb)};
    }
    colors_ = GifMakeMapObject(entries, table.data());
    if (colors_ == nullptr) return false;
    // Extensions need the GIF89a version, and it must be set before the screen descriptor, which
    // writes the header.
    EGifSetGifVersion(gif_, true);
    return EGifPutScreenDesc(gif_, first.width, first.height, 8, 0, colors_) == GIF_OK;
  }

  // The application extension that makes browsers and viewers play the animation in a loop.
  bool PutLoop() {
    static const char kApplication[] = "NETSCAPE2.0";
    // The block's id, 1, then the loop count in two bytes, low byte first; 0 means without end.
    const GifByteType forever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif_, 11, kApplication) == GIF_OK &&
           EGifPutExtensionBlock(gif_, 3, forever) == GIF_OK &&
           EGifPutExtensionTrailer(gif_) == GIF_OK;
  }

  bool PutFrame(const IndexedImage& frame, int delay) {
    GraphicsControlBlock control{};
    // A frame with transparent pixels must not show the one before it through them.
    control.DisposalMode = frame.transparent ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = frame.transparent.value_or(NO_TRANSPARENT_COLOR);
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    // The control block applies to the image that follows it, so it must go out first.
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, length, extension) != GIF_OK) return false;
    if (EGifPutImageDesc(gif_, 0, 0, frame.width, frame.height, false, nullptr) != GIF_OK) {
      return false;
    }
    // EGifPutLine takes a pointer to pixels it may change, so each row of the const frame is
    // copied here first.
    std::vector<GifPixelType> row(static_cast<std::size_t>(frame.width));
    for (int y = 0; y < frame.height; ++y) {
      std::memcpy(row.data(), &frame.indices[static_cast<std::size_t>(y) * frame.width],
                  row.size());
      if (EGifPutLine(gif_, row.data(), frame.width) != GIF_OK) return false;
    }
    return true;
  }

  // Closing writes the GIF trailer, so the output is complete only once this succeeds.
  bool Close() {
    int error = 0;
    const bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
    gif_ = nullptr;
    error_ = error;
    return closed;
  }

 private:
  GifFileType* gif_ = nullptr;
  ColorMapObject* colors_ = nullptr;
  int error_ = 0;
};

}  // namespace

Result<std::vector<uint8_t>, std::string> EncodeGif(std::span<const IndexedImage> frames,
                                                    int delay) {
  if (frames.empty()) return std::string("an animation needs a frame");
  const IndexedImage& first = frames.front();
  if (first.palette.empty() || first.palette.size() > 256) {
    return std::string("a GIF palette holds 1 to 256 colours");
  }
  for (const IndexedImage& frame : frames) {
    // PutFrame copies width bytes for each row with no check of its own, so an index array of the
    // wrong length must be stopped here.
    if (frame.width != first.width || frame.height != first.height ||
        frame.indices.size() != static_cast<std::size_t>(frame.width) * frame.height) {
      return std::string("the frames of an animation must have one size");
    }
  }
  std::vector<uint8_t> out;
  GifEncoding gif(out);
  if (!gif.Opened()) return Why(gif.Error());
  if (!gif.PutScreen(first) || !gif.PutLoop()) return Why(gif.Error());
  for (const IndexedImage& frame : frames) {
    if (!gif.PutFrame(frame, delay)) return Why(gif.Error());
  }
  if (!gif.Close()) return Why(gif.Error());
  return out;
}

}  // namespace sw
