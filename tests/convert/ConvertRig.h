#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "convert/Convert.h"
#include "formats/FrameImage.h"
#include "formats/MemoryImage.h"
#include "formats/SetFile.h"
#include "tests/support/TestSupport.h"

namespace sw::test {

using Bytes = std::vector<uint8_t>;

// A picture from rows of hex digits, one attribute per pixel.
inline FramePixels HexFrame(const std::vector<std::string>& rows) {
  const int width = static_cast<int>(rows.front().size());
  FramePixels frame(width, static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (int x = 0; x < width; ++x) {
      const std::string digit(1, rows[y][static_cast<std::size_t>(x)]);
      frame.Set(x, static_cast<int>(y), std::stoi(digit, nullptr, 16));
    }
  }
  return frame;
}

// A picture of w x h whose attributes run through 0-15 with a pattern of its own for each seed.
inline FramePixels PatternFrame(int width, int height, int seed) {
  FramePixels frame(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      frame.Set(x, y, (x * 3 + y * 5 + seed * 7) % 16);
  }
  return frame;
}

inline Bytes FrameFile(const FramePixels& frame) {
  return EncodeMemoryImage(EncodeFrameImage(frame));
}

// The frames back to back, each ImageArraySize of its own size apart (all of one size).
inline Bytes FramesFile(const std::vector<FramePixels>& frames) {
  const int step = ImageArraySize(frames.front().Width(), frames.front().Height());
  IntArray words(static_cast<int>(frames.size()) * step);
  for (std::size_t k = 0; k < frames.size(); ++k)
    EncodeFrameImage(frames[k], words, static_cast<int>(k) * step);
  return EncodeMemoryImage(words);
}

inline SetDescription SetOf(const std::vector<FramePixels>& frames, const Palette& palette) {
  const int width = frames.front().Width();
  const int height = frames.front().Height();
  return {static_cast<int>(frames.size()), width, height, ImageArraySize(width, height), palette};
}

// A fresh folder that the converter runs in, removed afterwards.
class ConvertFolder {
 public:
  ConvertFolder() : folder_(FreshFolder("convert")) {}
  ~ConvertFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ConvertFolder(const ConvertFolder&) = delete;
  ConvertFolder& operator=(const ConvertFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }
  const std::filesystem::path& Path() const { return folder_; }

  void Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(folder_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  Bytes Read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string Text(const std::string& name) const {
    const Bytes bytes = Read(name);
    return std::string(bytes.begin(), bytes.end());
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
  // Every name in the folder, sorted; hidden ones (a temporary file left behind) included.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs the converter in the folder: the exit status, what it told on stdout and on stderr.
  struct Run {
    int status = 0;
    std::string out;
    std::string err;
  };
  Run Convert(const std::vector<std::string>& args) const {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunConvert(args, "9.8.7", out, err);
    std::filesystem::current_path(before);
    return {status, out.str(), err.str()};
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace sw::test
