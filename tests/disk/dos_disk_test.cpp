/*
 * Tests DosDisk, which turns DOS names into paths below host folders, and the name rules it
 * depends on, using real temporary folders. The fixture builds two drives and a folder outside
 * them; a test asks the disk for something and then looks at the host files with ReadFile and
 * Entries, so that a stray write or a leftover temporary file shows. Refusals are expected as a
 * false result, an empty name or -1. The device tests mount a small file system of their own and
 * skip themselves where that is not permitted.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "disk/DosDisk.h"
#include "disk/DosNames.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {
namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

using test::FreshFolder;

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Lists hidden files and folders too, which the disk's own search leaves out. Sorting is needed
// because directory_iterator gives no fixed order.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The disk keeps the place in the search between calls, since FindNext is given no mask, and an
// empty name marks the end.
std::vector<std::string> FindAll(DosDisk& disk, std::string_view spec) {
  std::vector<std::string> names;
  for (std::string name = disk.FindFirst(spec); !name.empty(); name = disk.FindNext()) {
    names.push_back(name);
  }
  return names;
}

// Drive C over one folder, drive D over another, and a folder outside both that no DOS name may
// reach. Drive C holds:
//   Sprites/Hero.sw  Sprites/Sub/deep.set  top.pal  escape -> outside  outlink.sw -> outside/secret
//   inlink.sw -> Sprites/Hero.sw  dangling.sw -> outside/none
class DosDiskTest : public ::testing::Test {
 protected:
  // Drive D is mapped with a small letter on purpose: the tests reach it as both D: and d:. The
  // disk is made while the folders are still empty; the files and links are added afterwards, so
  // its answers have to come from the folder as it is at the time of the call.
  DosDiskTest()
      : c(FreshFolder("c")),
        d(FreshFolder("d")),
        outside(FreshFolder("outside")),
        data(FreshFolder("data")),
        disk({{'C', c}, {'d', d}}, 'C', data) {
    fs::create_directories(c / "Sprites" / "Sub");
    WriteFile(c / "Sprites" / "Hero.sw", {1, 2, 3});
    WriteFile(c / "Sprites" / "Sub" / "deep.set", {4});
    WriteFile(c / "top.pal", {5, 6});
    WriteFile(outside / "secret", {7, 7, 7});
    fs::create_directory_symlink(outside, c / "escape");
    fs::create_symlink(outside / "secret", c / "outlink.sw");
    fs::create_symlink(c / "Sprites" / "Hero.sw", c / "inlink.sw");
    // A link may name a file that does not exist. Saving through this one would create
    // outside/none, which the refusal test checks for.
    fs::create_symlink(outside / "none", c / "dangling.sw");
  }
  ~DosDiskTest() override {
    for (const fs::path& folder : {c, d, outside, data})
      fs::remove_all(folder);
  }

  // The paths must stay declared before the disk, because members are initialised in this order
  // and the disk is built from them.
  fs::path c, d, outside, data;
  DosDisk disk;
};

TEST_F(DosDiskTest, NamesFindTheirHostEntriesWithoutRegardToCase) {
  struct Case {
    const char* dosName;
    fs::path expected;
  };
  // A part of a name that exists takes the host's spelling, and one that does not keeps the
  // spelling given, so NEW.SW stays in capitals below Sprites. Without a drive letter or a leading
  // backslash a name still starts at the top of the current drive. A link inside the drive answers
  // with its own path, not that of its target.
  const Case cases[] = {
      {"C:\\SPRITES\\HERO.SW", c / "Sprites" / "Hero.sw"},
      {"c:\\sprites\\hero.sw", c / "Sprites" / "Hero.sw"},
      {"C:SPRITES\\HERO.SW", c / "Sprites" / "Hero.sw"},
      {"\\SPRITES\\HERO.SW", c / "Sprites" / "Hero.sw"},
      {"SPRITES\\HERO.SW", c / "Sprites" / "Hero.sw"},
      {"sPrItEs\\sub\\DEEP.SET", c / "Sprites" / "Sub" / "deep.set"},
      {"TOP.PAL", c / "top.pal"},
      {"TOP.PAL.", c / "top.pal"},
      {"SPRITES\\NEW.SW", c / "Sprites" / "NEW.SW"},
      {"NEWDIR\\FILE.SW", c / "NEWDIR" / "FILE.SW"},
      {"D:\\X.SW", d / "X.SW"},
      {"d:X.SW", d / "X.SW"},
      {"INLINK.SW", c / "inlink.sw"},
      // Longer names are shortened to eight characters and a three-character extension.
      {"ABCDEFGHIJKL", c / "ABCDEFGH"},
      {"SPRITES\\HERO.SWXYZ", c / "Sprites" / "HERO.SWX"},
      {"LONGNAMEXX.PALETTE", c / "LONGNAME.PAL"},
      {"SPRITESLONG\\HERO.SW", c / "SPRITESL" / "HERO.SW"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(disk.HostPath(test.dosName), test.expected) << test.dosName;
  }
  EXPECT_EQ(disk.ReadBytes("c:\\sprites\\hero.sw", 10), (Bytes{1, 2, 3}));
  EXPECT_EQ(disk.ReadBytes("INLINK.SW", 10), (Bytes{1, 2, 3}));
}

TEST_F(DosDiskTest, NamesThatWouldLeaveTheDriveOrTrickTheHostAreRefused) {
  // The groups are dot names, host separators, a zero byte, empty parts, names without a file,
  // mask and control characters, links that lead out of the drive, and drives that are not mapped.
  const std::string refused[] = {
      "..\\SECRET",
      "C:\\..\\SECRET",
      "SPRITES\\..\\..\\SECRET",
      "SPRITES\\.\\HERO.SW",
      ".",
      "..",
      "...",
      ".HIDDEN",
      "C:/etc/passwd",
      "/etc/passwd",
      "SPRITES/HERO.SW",
      std::string("TOP.PAL\0X", 9),
      "SPRITES\\\\HERO.SW",
      "SPRITES\\",
      "C:\\",
      "C:",
      "",
      "A*.SW",
      "A?.SW",
      "A|B",
      "A<B",
      "X\x01Y",
      "ESCAPE\\SECRET",
      "ESCAPE\\NEW.SW",
      "OUTLINK.SW",
      "DANGLING.SW",
      "DANGLING.SW\\X",
      "E:\\X.SW",
      "1:X.SW",
  };
  // Holds enough data for the save below, so that the name is the one reason left for it to fail.
  IntArray block(2);
  block[0] = 0x4142;
  for (const std::string& name : refused) {
    // PrintToString makes the zero byte and the control character visible in a failure message.
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_FALSE(disk.HostPath(name));
    EXPECT_FALSE(disk.ReadBytes(name, 10));
    EXPECT_FALSE(disk.LoadMemoryImage(name, block, 0));
    EXPECT_FALSE(disk.SaveMemoryImage(name, block, 0, 2));
  }
  // A refusal is not enough by itself: the folder outside must also be unchanged, with nothing
  // added through the links.
  EXPECT_EQ(Entries(outside), (std::vector<std::string>{"secret"}));
  EXPECT_EQ(ReadFile(outside / "secret"), (Bytes{7, 7, 7}));
  EXPECT_FALSE(fs::exists(outside / "none"));
}

TEST(DosNames, MasksMatchNameAndExtensionSeparately) {
  struct Case {
    const char* mask;
    const char* name;
    bool matches;
  };
  // Name and extension are matched apart, and a mask without a dot asks for an empty extension. A
  // '?' may stand for nothing at the end of its part, so A? matches A, but not before another
  // character, so A?B does not match AB. What follows '*' in the same part is ignored, which lets
  // H*O.SW match H.SW. Masks are cut to eight and three characters first, so HERO.SWXY acts as
  // HERO.SWX.
  const Case cases[] = {
      {"*.*", "A", true},
      {"*.*", "HERO.SW", true},
      {"*.*", "ABCDEFGH.XYZ", true},
      {"*", "README", true},
      {"*", "HERO.SW", false},
      {"*.", "README", true},
      {"*.", "HERO.SW", false},
      {"*.SW", "HERO.SW", true},
      {"*.sw", "hero.Sw", true},
      {"*.SW", "HERO.SWX", false},
      {"*.SW", "HERO", false},
      {"?", "A", true},
      {"?", "AB", false},
      {"A?", "A", true},
      {"A?", "AB", true},
      {"A?", "ABC", false},
      {"A?B", "AB", false},
      {"A?B", "AXB", true},
      {"H*O.SW", "HELLO.SW", true},
      {"H*O.SW", "H.SW", true},
      {"*.S?", "HERO.SW", true},
      {"*.S?", "HERO.S", true},
      {"*.S?", "HERO", false},
      {"*.?", "HERO", true},
      {"*.S", "HERO.SW", false},
      {"????????.???", "ABCDEFGH.XYZ", true},
      {"ABCDEFGHIJ", "ABCDEFGH", true},
      {"HERO.SWXY", "HERO.SW", false},
      {"HERO.SWXY", "HERO.SWX", true},
      {"", "HERO", false},
      {".SW", "HERO.SW", false},
      {"A.B.C", "A.B", false},
  };
  for (const Case& test : cases) {
    // The name comes first in the call, the other way round from the table.
    EXPECT_EQ(MatchesMask(test.name, test.mask), test.matches)
        << "mask " << test.mask << ", name " << test.name;
  }
}

TEST(DosNames, OnlyShortNamesExistForADosProgram) {
  for (const char* name : {"A", "HERO.SW", "abcdefgh.xyz", "A-1_~!.$#@", "X.Y"}) {
    EXPECT_TRUE(IsShortName(name)) << name;
  }
  // HERO. is refused here as the name of a host file, although HostPath accepts a typed name with
  // a dot at its end and drops the dot.
  for (const char* name : {"", ".SW", "ABCDEFGHI", "HERO.SWXY", "A.B.C", "HERO.", "TWO WORDS",
                           "A+B", "A[1]", "A;B", "A=B", "A,B", "\xc3\xa9.SW"}) {
    EXPECT_FALSE(IsShortName(name)) << name;
  }
}

TEST_F(DosDiskTest, DirectorySearchesListOrdinaryShortNamedFilesSortedAndUpperCased) {
  // The last two must not be listed: one is too long for a DOS name and the other starts with a
  // dot.
  for (const char* name : {"b.sw", "A.SW", "c.pal", "readme", "LongFileName.txt", ".hidden.sw"}) {
    WriteFile(c / name, {0});
  }
  // A folder is left out even when its name fits the mask. The link made next is listed, as it
  // leads to a file inside the drive.
  fs::create_directory(c / "SUBDIR.SW");
  fs::create_symlink(c / "A.SW", c / "same.sw");
  struct Case {
    const char* spec;
    std::vector<std::string> names;
  };
  // A search that cannot be made, for a missing folder, a file used as a folder, a link out of the
  // drive or an unmapped drive, gives an empty list just like one that finds nothing.
  const Case cases[] = {
      {"*.*", {"A.SW", "B.SW", "C.PAL", "INLINK.SW", "README", "SAME.SW", "TOP.PAL"}},
      {"*.SW", {"A.SW", "B.SW", "INLINK.SW", "SAME.SW"}},
      {"c:\\*.sw", {"A.SW", "B.SW", "INLINK.SW", "SAME.SW"}},
      {"C:?.SW", {"A.SW", "B.SW"}},
      {"*", {"README"}},
      {"*.PA?", {"C.PAL", "TOP.PAL"}},
      {"\\SPRITES\\*.*", {"HERO.SW"}},
      {"C:\\sprites\\SUB\\*.*", {"DEEP.SET"}},
      {"SPRITES\\", {}},
      {"MISSING\\*.*", {}},
      {"TOP.PAL\\*.*", {}},
      {"ESCAPE\\*.*", {}},
      {"..\\*.*", {}},
      {"E:*.*", {}},
      {"D:*.*", {}},
      {"*.TXT", {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FindAll(disk, test.spec), test.names) << test.spec;
  }
  // After the last name each further call must go on giving an empty name, not start again.
  EXPECT_EQ(disk.FindFirst("?.SW"), "A.SW");
  EXPECT_EQ(disk.FindNext(), "B.SW");
  EXPECT_EQ(disk.FindNext(), "");
  EXPECT_EQ(disk.FindNext(), "");
}

// Needs a host file system that tells capitals from small letters. Both files have the same DOS
// name, so the list shows it once, and reading DUP.SW gives the file with exactly that spelling.
TEST_F(DosDiskTest, NamesThatDifferOnlyInCaseAreListedOnce) {
  WriteFile(c / "dup.sw", {1});
  WriteFile(c / "DUP.SW", {2});
  EXPECT_EQ(FindAll(disk, "DUP.*"), (std::vector<std::string>{"DUP.SW"}));
  EXPECT_EQ(disk.ReadBytes("DUP.SW", 1), (Bytes{2}));
}

TEST_F(DosDiskTest, FreeBytesAnswerOnlyForOneMappedLetterAndCanBeOverridden) {
  // Anything but one letter of a mapped drive gives -1, which keeps "no such drive" apart from 0,
  // a full one.
  for (const char* drive : {"", "CD", "E", "1", "@", ":"}) {
    EXPECT_EQ(disk.DriveFreeBytes(drive), -1) << '"' << drive << '"';
  }
  const long long host = disk.DriveFreeBytes("C");
  EXPECT_GT(host, 0);
  EXPECT_LE(host, 2147483647LL);
  EXPECT_GT(disk.DriveFreeBytes("d"), 0);

  disk.OverrideFreeBytes('c', 779);
  EXPECT_EQ(disk.DriveFreeBytes("c"), 779);
  EXPECT_EQ(disk.DriveFreeBytes("C"), 779);
  // Zero is a real override that makes the drive look full; -1 takes the override away again and
  // the host's own figure returns.
  disk.OverrideFreeBytes('C', 0);
  EXPECT_EQ(disk.DriveFreeBytes("C"), 0);
  EXPECT_GT(disk.DriveFreeBytes("D"), 0);
  disk.OverrideFreeBytes('C', -1);
  EXPECT_GT(disk.DriveFreeBytes("C"), 0);
  // An override does not create a drive: E is not mapped and still gives -1.
  disk.OverrideFreeBytes('E', 5000);
  EXPECT_EQ(disk.DriveFreeBytes("E"), -1);
}

// The save must fail too, so a drive folder that has gone is not quietly made again.
TEST_F(DosDiskTest, ADriveWhoseFolderIsGoneDoesNotAnswer) {
  fs::remove_all(d);
  EXPECT_EQ(disk.DriveFreeBytes("D"), -1);
  IntArray block(1);
  EXPECT_FALSE(disk.SaveMemoryImage("D:X.SW", block, 0, 2));
}

TEST_F(DosDiskTest, SavingWritesTheHeaderAndExactlyTheBytesAsked) {
  IntArray block(3);
  block[0] = 0x0130;
  block[1] = 0x0220;
  block[2] = static_cast<int16_t>(0xABCD);
  // Starts at element 1 and takes three bytes, low byte first: 0x0220 gives 20 02, and 0xABCD
  // gives its low byte CD alone. The header holds the length 3, not a count of integers.
  ASSERT_TRUE(disk.SaveMemoryImage("c:\\sprites\\ODD.SW", block, 1, 3));
  EXPECT_EQ(ReadFile(c / "Sprites" / "ODD.SW"),
            (Bytes{0xFD, 0, 0, 0, 0, 0x03, 0x00, 0x20, 0x02, 0xCD}));
  // Saving under a name that exists writes to Hero.sw and keeps its spelling; the list of entries
  // below would show a second file HERO.SW.
  ASSERT_TRUE(disk.SaveMemoryImage("SPRITES\\HERO.SW", block, 0, 6));
  EXPECT_EQ(ReadFile(c / "Sprites" / "Hero.sw"),
            (Bytes{0xFD, 0, 0, 0, 0, 0x06, 0x00, 0x30, 0x01, 0x20, 0x02, 0xCD, 0xAB}));
  // Element 3 is just past the end, which is allowed when no bytes are asked for, and the file is
  // then the header alone. Further out is refused, as a later test shows.
  ASSERT_TRUE(disk.SaveMemoryImage("EMPTY.SW", block, 3, 0));
  EXPECT_EQ(ReadFile(c / "EMPTY.SW"), (Bytes{0xFD, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Entries(c / "Sprites"), (std::vector<std::string>{"Hero.sw", "ODD.SW", "Sub"}));
}

// Save, search and read have to shorten a name in the same way: NEWSPRITES.SWAP becomes
// NEWSPRIT.SWA in all three, or a program could not find again what it had saved.
TEST_F(DosDiskTest, AFileSavedUnderALongNameIsTheOneTheDirectorySearchLists) {
  IntArray block(1);
  ASSERT_TRUE(disk.SaveMemoryImage("C:\\NEWSPRITES.SWAP", block, 0, 2));
  EXPECT_EQ(disk.FindFirst("C:\\NEWS*.*"), "NEWSPRIT.SWA");
  EXPECT_EQ(disk.ReadBytes("NEWSPRIT.SWA", 7), disk.ReadBytes("NEWSPRITES.SWAP", 7));
}

TEST_F(DosDiskTest, SavingThroughALinkInsideTheDriveReplacesTheFileItNames) {
  IntArray block(1);
  block[0] = 0x0909;
  ASSERT_TRUE(disk.SaveMemoryImage("INLINK.SW", block, 0, 2));
  // Putting a new file in the link's own place would turn the link into a plain file and leave
  // Hero.sw with its old data.
  EXPECT_TRUE(fs::is_symlink(c / "inlink.sw"));
  EXPECT_EQ(ReadFile(c / "Sprites" / "Hero.sw"), (Bytes{0xFD, 0, 0, 0, 0, 2, 0, 9, 9}));
}

TEST_F(DosDiskTest, ASaveTheBlockCannotSupplyWritesNothing) {
  // Two integers are four bytes, so five are one too many. Start 3 lies beyond the end even for a
  // save of no bytes, and negative starts and lengths are refused as well.
  IntArray block(2);
  EXPECT_FALSE(disk.SaveMemoryImage("TOP.PAL", block, 0, 5));
  EXPECT_FALSE(disk.SaveMemoryImage("TOP.PAL", block, 3, 0));
  EXPECT_FALSE(disk.SaveMemoryImage("TOP.PAL", block, -1, 2));
  EXPECT_FALSE(disk.SaveMemoryImage("TOP.PAL", block, 0, -1));
  // This block does hold 80000 bytes, so it is the length that fails: 65536 does not fit the
  // header's two length bytes, which end at 65535.
  IntArray huge(40000);
  EXPECT_FALSE(disk.SaveMemoryImage("TOP.PAL", huge, 0, 65536));
  EXPECT_EQ(ReadFile(c / "top.pal"), (Bytes{5, 6}));
}

TEST_F(DosDiskTest, FailedSavesLeaveTheFolderAsItWas) {
  IntArray block(2);
  // Comparing the whole list, hidden names included, also catches a temporary file that a failed
  // save leaves behind.
  const auto before = Entries(c);
  // The three failures differ: the folder is missing, a file stands where a folder is needed, and
  // the target itself is a folder.
  EXPECT_FALSE(disk.SaveMemoryImage("NOPE\\X.SW", block, 0, 4));
  EXPECT_FALSE(disk.SaveMemoryImage("TOP.PAL\\X.SW", block, 0, 4));
  EXPECT_FALSE(disk.SaveMemoryImage("SPRITES", block, 0, 4));
  EXPECT_EQ(Entries(c), before);
  EXPECT_EQ(ReadFile(c / "top.pal"), (Bytes{5, 6}));
  EXPECT_TRUE(fs::is_directory(c / "Sprites"));
}

TEST_F(DosDiskTest, AReadOnlyFileIsNotReplaced) {
  // The folder stays writable, so the file's own permission bits are what must stop the save.
  fs::permissions(c / "top.pal", fs::perms::owner_read | fs::perms::group_read);
  const auto before = Entries(c);
  IntArray block(2);
  EXPECT_FALSE(disk.SaveMemoryImage("TOP.PAL", block, 0, 4));
  EXPECT_EQ(ReadFile(c / "top.pal"), (Bytes{5, 6}));
  EXPECT_EQ(Entries(c), before);
  // With the right to write given back the same save works, which shows that nothing else had
  // stopped it. The array was not filled, so its four bytes are zero.
  fs::permissions(c / "top.pal", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(disk.SaveMemoryImage("TOP.PAL", block, 0, 4));
  EXPECT_EQ(ReadFile(c / "top.pal"), (Bytes{0xFD, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0}));
}

// A small file system of our own, so a full or read-only device can be made on purpose. It needs
// the right to mount, which a test run without privileges lacks.
class MountedDrive {
 public:
  // A failed mount is not an error here: a test must ask Mounted first and skip itself if the
  // answer is false.
  explicit MountedDrive(const std::string& options) : folder_(FreshFolder("mount")) {
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  // The file system has to be unmounted before its folder can be removed. MNT_DETACH takes it out
  // of the tree even while something still has it open.
  ~MountedDrive() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    fs::remove_all(folder_);
  }
  bool Mounted() const { return mounted_; }
  // Changes the mounted file system in place and keeps its files, so a test must write what it
  // needs before this call.
  bool MakeReadOnly() {
    return mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  const fs::path& Folder() const { return folder_; }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

TEST(DosDiskDevice, ASaveThatFillsTheDeviceLeavesTheOldFileIntact) {
  MountedDrive drive("size=16k");
  if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
  const Bytes good = {0xFD, 0, 0, 0, 0, 2, 0, 0x30, 0x00};
  WriteFile(drive.Folder() / "GOOD.SW", good);
  DosDisk disk({{'A', drive.Folder()}}, 'A', {});
  // The file system has 16384 bytes and the 9-byte file occupies a whole block of 4096, which
  // leaves 12288.
  EXPECT_EQ(disk.DriveFreeBytes("A"), 16384 - 4096);
  IntArray block(20000);
  // The 40000 bytes are more than the whole device holds, so the write has to fail part of the
  // way, after the new data was begun. The old file must still be whole and the partial one gone.
  EXPECT_FALSE(disk.SaveMemoryImage("A:GOOD.SW", block, 0, 40000));
  EXPECT_EQ(ReadFile(drive.Folder() / "GOOD.SW"), good);
  EXPECT_EQ(Entries(drive.Folder()), (std::vector<std::string>{"GOOD.SW"}));
}

TEST(DosDiskDevice, ASaveOnAReadOnlyDeviceLeavesTheOldFileIntact) {
  MountedDrive drive("size=64k");
  if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
  const Bytes good = {0xFD, 0, 0, 0, 0, 2, 0, 0x30, 0x00};
  WriteFile(drive.Folder() / "GOOD.SW", good);
  // Comes after GOOD.SW is written and before the disk is made, so the disk meets a device that
  // was read-only from the start.
  ASSERT_TRUE(drive.MakeReadOnly());
  DosDisk disk({{'A', drive.Folder()}}, 'A', {});
  IntArray block(2);
  EXPECT_FALSE(disk.SaveMemoryImage("A:GOOD.SW", block, 0, 4));
  EXPECT_FALSE(disk.SaveMemoryImage("A:NEW.SW", block, 0, 4));
  EXPECT_EQ(ReadFile(drive.Folder() / "GOOD.SW"), good);
  EXPECT_EQ(Entries(drive.Folder()), (std::vector<std::string>{"GOOD.SW"}));
}

TEST(DosDiskDevice, FreeBytesStopAtWhatADosDriveCouldReport) {
  // Three gigabytes are 3221225472 bytes, more than the largest signed 32-bit number, so the
  // answer is held at 2147483647. The size is a limit and takes up no memory by itself.
  MountedDrive drive("size=3g");
  if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  DosDisk disk({{'A', drive.Folder()}}, 'A', {});
  EXPECT_EQ(disk.DriveFreeBytes("a"), 2147483647LL);
}

TEST_F(DosDiskTest, LoadingPlacesExactlyTheHeadersLengthFromTheFirstElement) {
  // Bytes 1 to 4 of the header hold arbitrary values, which loading must ignore. The length is 3,
  // so the last byte, 0x99, is not part of the data.
  WriteFile(c / "ODD.SW", {0xFD, 0x12, 0x34, 0x56, 0x78, 3, 0, 0x11, 0x22, 0x33, 0x99});
  IntArray destination(4);
  for (int i = 0; i < 4; ++i)
    destination[i] = 0x7777;
  ASSERT_TRUE(disk.LoadMemoryImage("odd.sw", destination, 1));
  // Bytes 11 22 become 0x2211 in element 1. The third byte, 0x33, replaces the low half of element
  // 2 alone, so its old high half stays and gives 0x7733.
  EXPECT_EQ(destination.Elements(), (std::vector<int16_t>{0x7777, 0x2211, 0x7733, 0x7777}));

  // The exact fit: four bytes from element 2 end with the last byte of the array.
  WriteFile(c / "FITS.SW", {0xFD, 0, 0, 0, 0, 4, 0, 1, 2, 3, 4});
  ASSERT_TRUE(disk.LoadMemoryImage("FITS.SW", destination, 2));
  EXPECT_EQ(destination.Elements(), (std::vector<int16_t>{0x7777, 0x2211, 0x0201, 0x0403}));
}

TEST_F(DosDiskTest, LoadingAFaultyFilePlacesNothing) {
  struct Case {
    const char* name;
    Bytes contents;
    int first;
  };
  // In turn: less data than the header promises, a cut header, a wrong first byte, no bytes at
  // all, seven bytes where elements 1 to 3 hold six, a start past the end, and a negative start.
  const Case cases[] = {
      {"SHORT.SW", {0xFD, 0, 0, 0, 0, 4, 0, 1, 2, 3}, 0},
      {"HEADER.SW", {0xFD, 0, 0, 0, 0, 4}, 0},
      {"SIGN.SW", {0xFE, 0, 0, 0, 0, 2, 0, 1, 2}, 0},
      {"EMPTY.SW", {}, 0},
      {"BIG.SW", {0xFD, 0, 0, 0, 0, 7, 0, 1, 2, 3, 4, 5, 6, 7}, 1},
      {"FIRST.SW", {0xFD, 0, 0, 0, 0, 2, 0, 1, 2}, 5},
      {"NEGATIVE.SW", {0xFD, 0, 0, 0, 0, 2, 0, 1, 2}, -1},
  };
  for (const Case& test : cases) {
    WriteFile(c / test.name, test.contents);
    // Filled with a known value, so that even one byte placed before the fault was noticed would
    // show.
    IntArray destination(4);
    for (int i = 0; i < 4; ++i)
      destination[i] = 0x5555;
    EXPECT_FALSE(disk.LoadMemoryImage(test.name, destination, test.first)) << test.name;
    EXPECT_EQ(destination.Elements(), (std::vector<int16_t>{0x5555, 0x5555, 0x5555, 0x5555}))
        << test.name;
  }
  IntArray destination(4);
  EXPECT_FALSE(disk.LoadMemoryImage("MISSING.SW", destination, 0));
  // A folder opens like a file on some hosts, so it has to be refused in its own right.
  EXPECT_FALSE(disk.LoadMemoryImage("SPRITES", destination, 0));
}

TEST_F(DosDiskTest, APipeWithAFileNameIsRefusedWithoutWaiting) {
  // Opening a pipe for reading normally waits for a writer. None comes here, so a disk that opened
  // it in the plain way would hang the test instead of failing it.
  ASSERT_EQ(mkfifo((c / "PIPE.SW").c_str(), 0644), 0);
  IntArray destination(4);
  EXPECT_FALSE(disk.LoadMemoryImage("PIPE.SW", destination, 0));
  EXPECT_FALSE(disk.ReadBytes("PIPE.SW", 7));
  EXPECT_EQ(disk.FindFirst("PIPE.*"), "");
}

TEST_F(DosDiskTest, PlainReadsGiveUpToTheCountFromTheStart) {
  WriteFile(c / "TEN.BIN", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(disk.ReadBytes("TEN.BIN", 4), (Bytes{0, 1, 2, 3}));
  EXPECT_EQ(disk.ReadBytes("ten.bin", 100), (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Asking for no bytes from a file that exists gives an empty result, which is different from the
  // failure a missing file gives.
  EXPECT_EQ(disk.ReadBytes("TEN.BIN", 0), Bytes{});
  EXPECT_FALSE(disk.ReadBytes("MISSING.BIN", 4));
}

TEST_F(DosDiskTest, StartupFilesComeFromTheCurrentFolderElseTheDataFolder) {
  // The small letters show that the data folder is searched without regard to case, like a drive.
  WriteFile(data / "swtitle1.sw", {1});
  WriteFile(data / "SWTITLE2.SW", {2});
  WriteFile(c / "SWTITLE2.SW", {3});

  // The name given back leads to the data folder and can be read like any other, but its first
  // character is not a drive a program can see, so it has no free space to report.
  const std::string title1 = disk.StartupFileName("SWTITLE1.SW");
  EXPECT_NE(title1, "SWTITLE1.SW");
  EXPECT_EQ(disk.ReadBytes(title1, 10), (Bytes{1}));
  EXPECT_EQ(disk.DriveFreeBytes(title1.substr(0, 1)), -1);

  // Both folders hold this file, and the current one wins. A name found in neither comes back
  // unchanged, so reading it fails as for any missing file.
  EXPECT_EQ(disk.StartupFileName("SWTITLE2.SW"), "SWTITLE2.SW");
  EXPECT_EQ(disk.StartupFileName("SWPATS.SW"), "SWPATS.SW");
  EXPECT_FALSE(disk.ReadBytes(disk.StartupFileName("SWPATS.SW"), 10));
}

TEST(DosDiskStartup, WithoutADataFolderOnlyTheCurrentFolderIsRead) {
  const fs::path c = FreshFolder("c");
  DosDisk disk({{'C', c}}, 'c', {});
  EXPECT_EQ(disk.CurrentDrive(), 'C');
  EXPECT_EQ(disk.StartupFileName("SWTITLE1.SW"), "SWTITLE1.SW");
  // With no data folder given, the special prefix for it must lead nowhere.
  EXPECT_FALSE(disk.HostPath("@:SWTITLE1.SW"));
  fs::remove_all(c);
}

}  // namespace
}  // namespace sw
