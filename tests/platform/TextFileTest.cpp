/*
 * Tests the text-file layer of the platform: bounded reads with ReadTextFile, replacement with
 * ReplaceTextFile and WriteTextFile, localized failure messages, and the value quoting of
 * MessageExcerpt. Each fixture test gets a fresh directory under /tmp from mkdtemp and builds its
 * files there with Put. It then checks contents with Get, leftovers with FilesInDir and permission
 * bits with Mode. TearDown restores the owner's rights on that directory and removes it, along
 * with whatever a test left inside.
 */
#include "platform/TextFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "resources/StringTable.h"
#include "resources/UiText.h"

namespace fs = std::filesystem;
using platform::ReadOutcome;
using platform::ReadTextFile;
using platform::ReplaceTextFile;

namespace {

// The read limit passed to ReadTextFile. A file of exactly 1000 bytes is read, and one of 1001
// bytes gives TooLarge.
constexpr std::size_t kBound = 1000;

class TextFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the template must be a writable array and not a
    // string literal.
    char tmpl[] = "/tmp/vuz-textfile-XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override {
    // Gives the owner full rights on the directory before remove_all, so its entries can be listed
    // and unlinked.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  void Put(const std::string& name, const std::string& text) const {
    // Binary mode writes the bytes unchanged. The temporary stream is closed at the end of this
    // statement, so the file is complete before the next step.
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  std::string Get(const std::string& path) const {
    std::stringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
  }
  // Counts every entry, so a temporary file left beside the target would raise the count.
  size_t FilesInDir() const { return std::distance(fs::directory_iterator(dir_), {}); }
  mode_t Mode(const std::string& path) const {
    struct stat st {};
    stat(path.c_str(), &st);
    // Masking with 07777 drops the file-type bits, so the result compares directly with values
    // such as 0640.
    return st.st_mode & 07777;
  }

  std::string dir_;
};

}  // namespace

TEST_F(TextFileTest, ReadsRegularFilesUpToTheBound) {
  struct Case {
    const char* name;
    std::size_t size;  // 0: no file
    ReadOutcome outcome;
  };
  const Case cases[] = {
      {"missing", 0, ReadOutcome::Missing},
      {"at-bound", kBound, ReadOutcome::Read},
      {"past-bound", kBound + 1, ReadOutcome::TooLarge},
  };
  for (const Case& c : cases) {
    // A size of 0 means no file is created, which gives the Missing case.
    if (c.size) Put(c.name, std::string(c.size, 'x'));
    // The text starts as "old", so the next check proves that every outcome other than Read leaves
    // it empty.
    std::string text = "old";
    EXPECT_EQ(ReadTextFile(Path(c.name), kBound, text), c.outcome) << c.name;
    EXPECT_EQ(text.size(), c.outcome == ReadOutcome::Read ? c.size : 0u) << c.name;
  }
}

TEST_F(TextFileTest, FifosDevicesAndFoldersAreNoFilesAndNeverBlock) {
  ASSERT_EQ(mkfifo(Path("pipe.zel").c_str(), 0644), 0);
  const auto start = std::chrono::steady_clock::now();
  // The three paths are a fifo with no writer, a device with endless data, and the test directory
  // itself. A plain read of the first two could block or run without end, so the elapsed-time
  // check below shows that the type is judged without reading.
  for (const std::string& path : {Path("pipe.zel"), std::string("/dev/zero"), dir_}) {
    std::string text;
    EXPECT_EQ(ReadTextFile(path, kBound, text), ReadOutcome::NotAFile) << path;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(platform::DescribeReadFailure(ReadOutcome::NotAFile, kBound),
            "this is not a regular file.");
}

TEST_F(TextFileTest, AFileWithoutWriteBitsIsReadOnlyAlsoForRoot) {
  Put("locked.zel", "old");
  // Only read bits are left. The test expects EACCES even when run as root, whose open would
  // ignore these bits.
  fs::permissions(Path("locked.zel"), fs::perms::owner_read | fs::perms::group_read |
                                          fs::perms::others_read);
  // errno is cleared so the next check sees only what this call set.
  errno = 0;
  EXPECT_FALSE(ReplaceTextFile(Path("locked.zel"), "new"));
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(Get(Path("locked.zel")), "old");
  // Only the original file is in the directory, so no temporary file was left.
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(TextFileTest, FailuresAreToldInTheUsersLanguage) {
  Put("locked.zel", "old");
  // The owner can still read the file but no one can write it, so each language gets a write
  // failure here.
  fs::permissions(Path("locked.zel"), fs::perms::owner_read);
  const struct {
    int base;
    const char* write;
    const char* missing;
  } cases[] = {
      {resources::kEnglishBase, ": the file cannot be written (Permission denied).",
       "the file does not exist."},
      {resources::kJapaneseBase, ": ファイルに書き込めません (アクセスが拒否されました)。",
       "ファイルが存在しません。"},
      {resources::kChineseBase, ": 无法写入文件 (权限不足)。", "文件不存在。"},
  };
  for (const auto& c : cases) {
    // Switches the message table for this language. The reset after the loop puts English back for
    // later tests.
    resources::LoadUiText(c.base);
    EXPECT_EQ(platform::WriteTextFile(Path("locked.zel"), "new"), Path("locked.zel") + c.write);
    EXPECT_EQ(platform::DescribeReadFailure(ReadOutcome::Missing, kBound), c.missing);
  }
  resources::LoadUiText(resources::kEnglishBase);
}

TEST_F(TextFileTest, NonRegularTargetsAreNotReplaced) {
  ASSERT_EQ(mkfifo(Path("pipe.zel").c_str(), 0644), 0);
  fs::create_directory(Path("folder.zel"));
  EXPECT_FALSE(ReplaceTextFile(Path("pipe.zel"), "new"));
  // A fifo fails with EPERM and a folder with EISDIR. The is_fifo check shows the fifo was not
  // swapped for a regular file.
  EXPECT_EQ(errno, EPERM);
  EXPECT_TRUE(fs::is_fifo(Path("pipe.zel")));
  EXPECT_FALSE(ReplaceTextFile(Path("folder.zel"), "new"));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_EQ(FilesInDir(), 2u);
}

TEST_F(TextFileTest, ASymbolicLinkIsWrittenThrough) {
  fs::create_directory(Path("real"));
  Put("real/set.zel", "old");
  // The relative target resolves against the link's own directory, so it names real/set.zel inside
  // the test directory.
  fs::create_symlink("real/set.zel", Path("relative.zel"));
  fs::create_symlink(Path("relative.zel"), Path("chained.zel"));
  fs::create_symlink("real/new.zel", Path("dangling.zel"));
  for (const char* link : {"relative.zel", "chained.zel"}) {
    // Writing through a link, or through a link to a link, changes only the final file. Each name
    // stays a link.
    ASSERT_TRUE(ReplaceTextFile(Path(link), link));
    EXPECT_TRUE(fs::is_symlink(Path(link)));
    EXPECT_EQ(Get(Path("real/set.zel")), link);
  }
  // The target of a dangling link does not exist yet, so the write creates real/new.zel.
  ASSERT_TRUE(ReplaceTextFile(Path("dangling.zel"), "created"));
  EXPECT_TRUE(fs::is_symlink(Path("dangling.zel")));
  EXPECT_EQ(Get(Path("real/new.zel")), "created");
  // Two entries: set.zel and new.zel, with no temporary file left in real either.
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("real")), {}), 2);
}

TEST_F(TextFileTest, NamesUpToTheLengthLimitCanBeWritten) {
  // 255 is the usual Linux limit for one name. Each length is written twice, so replacing an
  // existing file must also work at that length.
  for (const std::size_t length : {241u, 255u}) {
    const std::string name = std::string(length - 4, 'n') + ".zel";
    ASSERT_TRUE(ReplaceTextFile(Path(name), "one")) << length;
    ASSERT_TRUE(ReplaceTextFile(Path(name), "two")) << length;
    EXPECT_EQ(Get(Path(name)), "two");
  }
  EXPECT_EQ(FilesInDir(), 2u) << "a temporary file was left behind";
}

TEST_F(TextFileTest, ModesAreKeptOrFollowTheUmask) {
  Put("shared.zel", "old");
  fs::permissions(Path("shared.zel"), fs::perms::owner_read | fs::perms::owner_write |
                                          fs::perms::group_read);
  ASSERT_TRUE(ReplaceTextFile(Path("shared.zel"), "new"));
  // Replacing keeps the file's existing 0640 mode.
  EXPECT_EQ(Mode(Path("shared.zel")), 0640u);

  // For a new file the mask decides the mode: 0666 with the 027 bits cleared is 0640, the value
  // expected below.
  const mode_t mask = umask(027);
  ASSERT_TRUE(ReplaceTextFile(Path("fresh.zel"), "new"));
  // Restores the previous mask at once so that later tests create files as before.
  umask(mask);
  EXPECT_EQ(Mode(Path("fresh.zel")), 0640u);
}

// A quoted value reads as it was typed or read: UTF-8 as it is, control characters and bytes
// that are no UTF-8 escaped, at most 20 characters shown.
struct ExcerptCase {
  const char* name;
  std::string value;
  std::string excerpt;
};

// Gives each case its name in test output.
void PrintTo(const ExcerptCase& c, std::ostream* os) { *os << c.name; }

class MessageExcerpt : public testing::TestWithParam<ExcerptCase> {};

TEST_P(MessageExcerpt, ShowsTheTextAsTypedAndEscapesOnlyControls) {
  EXPECT_EQ(platform::MessageExcerpt(GetParam().value), GetParam().excerpt);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MessageExcerpt,
    testing::Values(
        ExcerptCase{"Ascii", "12x", "12x"},
        ExcerptCase{"Empty", "", ""},
        ExcerptCase{"FullWidthDigits", "\uFF11\uFF12", "\uFF11\uFF12"},
        ExcerptCase{"Accents", "m\u00E8tre \u00B5m", "m\u00E8tre \u00B5m"},
        ExcerptCase{"FourByteCharacter", "\U0001F600", "\U0001F600"},
        ExcerptCase{"LineBreaks", "12\n34\r\t", "12\\n34\\r\\t"},
        ExcerptCase{"NulAndOtherC0", std::string("1\0\x1B", 3), "1\\x00\\x1B"},
        ExcerptCase{"Delete", "\x7F", "\\x7F"},
        ExcerptCase{"C1Control", "\u0085", "\\u0085"},
        ExcerptCase{"LineSeparator", "1\u20282", "1\\u20282"},
        ExcerptCase{"RightToLeftOverride", "\u202E12", "\\u202E12"},
        ExcerptCase{"ByteThatIsNoUtf8", "1\xFF", "1\\xFF"},
        ExcerptCase{"Latin1Text", "m\xE8tre", "m\\xE8tre"},
        ExcerptCase{"StrayContinuation", "\x80" "1", "\\x801"},
        ExcerptCase{"CutSequence", "1\xE3\x81", "1\\xE3\\x81"},
        ExcerptCase{"OverlongSlash", "\xC0\xAF", "\\xC0\\xAF"},
        ExcerptCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        ExcerptCase{"BeyondUnicode", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        ExcerptCase{"LongAscii", std::string(1'000'000, '9'), std::string(20, '9') + "..."},
        // Twenty characters, not twenty bytes: a character is never cut.
        ExcerptCase{"LongFullWidth", [] {
                      // 21 full-width digits of 3 UTF-8 bytes each, 63 bytes in all.
                      std::string s;
                      for (int i = 0; i < 21; ++i) s += "\uFF11";
                      return s;
                    }(),
                    [] {
                      // The expected excerpt is 20 whole characters (60 bytes) plus "...". A cut
                      // at 20 bytes would split the seventh character.
                      std::string s;
                      for (int i = 0; i < 20; ++i) s += "\uFF11";
                      return s + "...";
                    }()},
        ExcerptCase{"TwentyExactly", std::string(20, '7'), std::string(20, '7')},
        // An escape shows as many characters as it is long, and is never cut either.
        ExcerptCase{"LongRunOfControls", std::string(40, '\0'), "\\x00\\x00\\x00\\x00\\x00..."},
        ExcerptCase{"EscapeAtTheEnd", std::string(18, '1') + "\n", std::string(18, '1') + "\\n"},
        ExcerptCase{"EscapeThatDoesNotFit", std::string(19, '1') + "\n",
                    std::string(19, '1') + "..."}),
    [](const auto& info) { return std::string(info.param.name); });
