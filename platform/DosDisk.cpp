// Placeholder bodies; replaced by the DOS disk view.
#include "platform/DosDisk.h"

namespace sw {

struct DosDisk::Impl {};
// The drive table and the folder path are taken by value and moved into the members, so the disk
// keeps its own copies whatever the caller does with its own.
DosDisk::DosDisk(std::vector<std::pair<char, std::filesystem::path>> drives, char currentDrive,
                 std::filesystem::path dataFolder)
    : drives_(std::move(drives)), currentDrive_(currentDrive), dataFolder_(std::move(dataFolder)) {}
char DosDisk::CurrentDrive() { return currentDrive_; }
// -1 is the interface's answer for a drive that does not exist or does not answer.
long long DosDisk::DriveFreeBytes(std::string_view) { return -1; }
// An empty name means no more matches, so a loop over the names ends at once.
std::string DosDisk::FindFirst(std::string_view) { return {}; }
std::string DosDisk::FindNext() { return {}; }
bool DosDisk::SaveMemoryImage(std::string_view, const IntArray&, int, int) { return false; }
// A failed load must place nothing, so `destination` stays untouched.
bool DosDisk::LoadMemoryImage(std::string_view, IntArray&, int) { return false; }
std::optional<std::vector<uint8_t>> DosDisk::ReadBytes(std::string_view, std::size_t) { return {}; }
std::string DosDisk::StartupFileName(std::string_view name) { return std::string(name); }
std::optional<std::filesystem::path> DosDisk::HostPath(std::string_view) const { return {}; }
void DosDisk::OverrideFreeBytes(char, long long) {}

}  // namespace sw
