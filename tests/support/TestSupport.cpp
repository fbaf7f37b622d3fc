/*
 * Feeds scripted keys and clicks, virtual time and a throwaway disk to a real editor, and reads or
 * paints screen regions as text. A test queues events and then calls Run; the fake keyboard and
 * mouse both take from the front of that one queue, so an event nobody asks for holds back those
 * behind it. Polls that find nothing add to a shared count, and past its limit the exception they
 * throw ends Run with false.
 */
#include "tests/support/TestSupport.h"

#include <cmath>
#include <random>

namespace sw::test {

void ScriptedInput::Idle() {
  if (++idlePolls > idleLimit) throw InputExhausted{};
}

std::string FakeKeyboard::ReadKey() {
  if (!input_.events.empty()) {
    if (auto* key = std::get_if<std::string>(&input_.events.front())) {
      // The copy comes before pop_front because key points into the element being removed.
      std::string result = *key;
      input_.events.pop_front();
      input_.idlePolls = 0;
      return result;
    }
  }
  input_.Idle();
  return "";
}

ButtonPress FakeMouse::QueryButton(int button) {
  ButtonPress result;
  if (!input_.events.empty()) {
    if (auto* click = std::get_if<ScriptedInput::Click>(&input_.events.front())) {
      if (click->button == button) {
        result.presses = click->count;
        result.x = click->x;
        result.y = click->y;
        input_.events.pop_front();
        input_.idlePolls = 0;
        return result;
      }
    }
  }
  // A key at the front, or a click of another button, also makes this an idle poll, so a loop that
  // never asks for that event ends at the limit.
  input_.Idle();
  return result;
}

double FakeClock::ClockSeconds() {
  now += step;
  if (now >= 86400.0) now -= 86400.0;
  // A tick lasts about 0.055 s, so at the default step some 55 polls in a row give the same
  // reading.
  constexpr double kTicksPerSecond = 1193180.0 / 65536.0;
  return std::floor(now * kTicksPerSecond) / kTicksPerSecond;
}

std::filesystem::path FreshFolder(const std::string& purpose) {
  std::random_device random;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("spritewerk-" + purpose + "-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(folder);
  return folder;
}

TestRig::TestRig() {
  folder = FreshFolder("test");
  disk =
      std::make_unique<DosDisk>(std::vector<std::pair<char, std::filesystem::path>>{{'C', folder}},
                                'C', std::filesystem::path(SPRITEWERK_DATA_DIR));
  services = std::make_unique<Services>(Services{screen, keyboard, mouse, clock, speaker, *disk});
  editor = std::make_unique<Editor>(*services);
}

TestRig::~TestRig() {
  // This body runs before the members are destroyed, so editor and disk still exist here; the
  // error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void TestRig::Key(std::string key) {
  input.events.emplace_back(std::move(key));
}

void TestRig::Type(std::string_view text) {
  for (char c : text)
    Key(std::string(1, c));
}

void TestRig::Click(int x, int y, int button, int count) {
  input.events.emplace_back(ScriptedInput::Click{button, x, y, count});
}

bool TestRig::Run(const std::function<void()>& code) {
  // Each run gets the whole idle allowance, also after a run that used it up.
  input.idlePolls = 0;
  try {
    code();
    return true;
  } catch (const InputExhausted&) {
    return false;
  }
}

std::string ReadRegion(const Screen& screen, int x, int y, int width, int height) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string map;
  for (int row = 0; row < height; ++row) {
    if (row > 0) map += '\n';
    for (int col = 0; col < width; ++col)
      map += kDigits[screen.Attribute(x + col, y + row) & 15];
  }
  return map;
}

void PaintPattern(Screen& screen) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      screen.SetPixel(x, y, (x * 7 + y * 3 + x * y / 5) % 16);
  }
}

std::vector<int> ArrayBytes(const IntArray& array, int first, int count) {
  std::vector<int> bytes;
  for (int k = 0; k < count; ++k)
    bytes.push_back(array.Byte(first, k));
  return bytes;
}

void DrawRegion(Screen& screen, int x, int y, std::string_view map) {
  int row = 0;
  int col = 0;
  for (char c : map) {
    if (c == '\n') {
      ++row;
      col = 0;
      continue;
    }
    // A blank paints nothing and does not advance col: "12 34" gives four adjacent pixels.
    if (c == ' ') continue;
    const int attribute = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    screen.SetPixel(x + col, y + row, attribute);
    ++col;
  }
}

}  // namespace sw::test
