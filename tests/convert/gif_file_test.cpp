/*
 * Encodes GIFs and reads them back with giflib, an independent decoder, so the encoder is not
 * checked against its own idea of the format. Decode feeds the bytes to giflib through ReadBytes
 * and copies what the tests need into a ReadGif before giflib releases its memory. The tests then
 * compare pixels, colours, delays, transparency, disposal and looping, first on EncodeGif directly
 * and finally through the gif command.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>

#include "convert/GifFile.h"
#include "convert/Pictures.h"
#include "formats/EgaColors.h"
#include "tests/convert/ConvertRig.h"

namespace sw {
namespace {

using test::Bytes;

// A GIF read back by giflib: each frame's indices, delay, transparent entry and disposal, and
// whether it asks to be played in a loop for ever.
struct ReadGif {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> colors;
  std::vector<std::vector<uint8_t>> frames;
  // Runs parallel to frames: entry k holds the delay, transparent entry and disposal of frame k.
  std::vector<GraphicsControlBlock> controls;
  bool loops = false;
};

// The bytes are borrowed and must outlive the decoding. The position moves only in ReadBytes,
// which never takes it past the end.
struct Reader {
  const Bytes* bytes;
  std::size_t at = 0;
};

// The input callback giflib calls whenever it wants bytes. Near the end it hands over what is left
// and returns that smaller count, which giflib takes as a failed read, so a truncated GIF makes
// decoding fail instead of running past the buffer.
int ReadBytes(GifFileType* gif, GifByteType* into, int count) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  const std::size_t left = reader->bytes->size() - reader->at;
  const std::size_t taken = std::min(left, static_cast<std::size_t>(count));
  std::memcpy(into, reader->bytes->data() + reader->at, taken);
  reader->at += taken;
  return static_cast<int>(taken);
}

std::optional<ReadGif> Decode(const Bytes& bytes) {
  Reader reader{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadBytes, &error);
  if (gif == nullptr) return std::nullopt;
  std::optional<ReadGif> result;
  // Only a complete read sets the result. A damaged file falls through to the close below and
  // comes back as nullopt.
  if (DGifSlurp(gif) == GIF_OK) {
    ReadGif read;
    read.width = gif->SWidth;
    read.height = gif->SHeight;
    // Reads the colour map shared by the whole GIF; without one, colors stays empty. Entries are
    // packed as 0xRRGGBB to compare with PaletteColors.
    for (int i = 0; gif->SColorMap != nullptr && i < gif->SColorMap->ColorCount; ++i) {
      const GifColorType c = gif->SColorMap->Colors[i];
      read.colors.push_back(static_cast<uint32_t>(c.Red << 16 | c.Green << 8 | c.Blue));
    }
    for (int k = 0; k < gif->ImageCount; ++k) {
      const SavedImage& image = gif->SavedImages[k];
      const int pixels = image.ImageDesc.Width * image.ImageDesc.Height;
      // Copies the pixels, because DGifCloseFile frees the saved images.
      read.frames.emplace_back(image.RasterBits, image.RasterBits + pixels);
      GraphicsControlBlock control{};
      DGifSavedExtensionToGCB(gif, k, &control);
      read.controls.push_back(control);
      // Looping is stored as an application block with the 11-byte name NETSCAPE2.0, followed by a
      // 3-byte block: a 1, then a 16-bit repeat count in which 0 means for ever. Two neighbouring
      // blocks are examined at a time, so the loop stops one short of the last.
      for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
        const ExtensionBlock& block = image.ExtensionBlocks[e];
        const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
            next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0) {
          read.loops = true;
        }
      }
    }
    result = read;
  }
  DGifCloseFile(gif, &error);
  return result;
}

const Palette kWalkPalette{0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63};

TEST(GifFile, GiflibReadsBackEveryFramesPixelsAndTheDelayAsked) {
  const std::vector<FramePixels> frames = {
      test::PatternFrame(16, 8, 0), test::PatternFrame(16, 8, 1), test::PatternFrame(16, 8, 2)};
  std::vector<IndexedImage> shown;
  for (const FramePixels& frame : frames)
    shown.push_back(ShowFrame(frame, frame.Size(), kWalkPalette, {}));
  const auto gif = EncodeGif(shown, 25);
  ASSERT_TRUE(gif);
  // Delays and transparency need the 89a form of GIF; the older 87a has no blocks for them.
  EXPECT_EQ(std::string(gif->begin(), gif->begin() + 6), "GIF89a");
  const auto read = Decode(*gif);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 16);
  EXPECT_EQ(read->height, 8);
  EXPECT_EQ(read->colors, PaletteColors(kWalkPalette));
  ASSERT_EQ(read->frames.size(), 3u);
  for (std::size_t k = 0; k < frames.size(); ++k) {
    SCOPED_TRACE(k);
    // The frames were shown without enlargement, so the GIF's indices are the attributes
    // themselves.
    EXPECT_EQ(read->frames[k], frames[k].Attributes());
    EXPECT_EQ(read->controls[k].DelayTime, 25);
    EXPECT_EQ(read->controls[k].TransparentColor, NO_TRANSPARENT_COLOR);
    EXPECT_EQ(read->controls[k].DisposalMode, DISPOSE_DO_NOT);
  }
  EXPECT_TRUE(read->loops);
}

TEST(GifFile, ATransparentAttributeIsTheTransparentEntryAndEachFrameClearsItsPlace) {
  const FramePixels frame = test::HexFrame({"0120", "0340"});
  // Scale 2, no aspect, attribute 0 transparent: the 4 x 2 frame becomes 8 x 4.
  const IndexedImage shown = ShowFrame(frame, frame.Size(), kDefaultPalette, {2, false, 0});
  const auto gif = EncodeGif(std::vector<IndexedImage>{shown, shown}, 1);
  ASSERT_TRUE(gif);
  const auto read = Decode(*gif);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->frames.size(), 2u);
  EXPECT_EQ(read->width, 8);
  EXPECT_EQ(read->frames[1], shown.indices);
  EXPECT_EQ(read->controls[1].TransparentColor, 0);
  // Clearing to the background matters once pixels can be transparent, or the previous frame would
  // show through the holes of the next.
  EXPECT_EQ(read->controls[1].DisposalMode, DISPOSE_BACKGROUND);
  EXPECT_EQ(read->controls[1].DelayTime, 1);
}

TEST(GifFile, FramesOfDifferentSizesOrNoneAreRefused) {
  // With no frames there is no size to give the GIF.
  EXPECT_FALSE(EncodeGif({}, 10));
  const std::vector<IndexedImage> mixed = {
      ShowFrame(test::HexFrame({"1"}), {1, 1}, kDefaultPalette, {}),
      ShowFrame(test::HexFrame({"12"}), {2, 1}, kDefaultPalette, {})};
  EXPECT_FALSE(EncodeGif(mixed, 10));
}

TEST(GifFile, TheGifOfASetFileHoldsItsFramesInItsPaletteAtTheDelayAsked) {
  test::ConvertFolder folder;
  const std::vector<FramePixels> frames = {test::PatternFrame(48, 32, 0),
                                           test::PatternFrame(48, 32, 5)};
  folder.Write("WALK.FRM", test::FramesFile(frames));
  folder.Write("WALK.SET", EncodeSetFile(test::SetOf(frames, kWalkPalette)));
  // Names the set, so the frames have to be found in WALK.FRM beside it and the palette taken from
  // the set itself.
  const auto run = folder.Convert({"gif", "WALK.SET", "walk.gif", "--delay", "7"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto read = Decode(folder.Read("walk.gif"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->colors, PaletteColors(kWalkPalette));
  ASSERT_EQ(read->frames.size(), 2u);
  EXPECT_EQ(read->frames[0], frames[0].Attributes());
  EXPECT_EQ(read->frames[1], frames[1].Attributes());
  EXPECT_EQ(read->controls[0].DelayTime, 7);
  EXPECT_EQ(read->controls[1].DelayTime, 7);
  EXPECT_TRUE(read->loops);
}

}  // namespace
}  // namespace sw
