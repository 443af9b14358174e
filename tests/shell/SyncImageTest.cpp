/*
 * Checks the shell's sync image: the PrgData word array, its ZEL file of one value per CRLF line
 * (quoted or bare), the CSV form of the sync grid, and the moves between PrgData and a grid for
 * one model. Fixture tests get a fresh /tmp folder and a zeroed PrgData. The readers report
 * failures as text naming the cause and leave their output untouched. The writers must leave a
 * file they cannot replace as it was. The last test requires the writers to reproduce the shipped
 * default files byte for byte.
 */
#include "shell/SyncImage.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "axisdata/FileInput.h"
#include "platform/TableGrid.h"

namespace fs = std::filesystem;
using platform::TableGrid;
using shell::PrgData;

namespace {

class SyncImageTest : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vuz-sync-XXXXXX";
    dir_ = mkdtemp(tmpl);
    // PrgData is shared program state, so each test starts from zeros rather than from what an
    // earlier test left.
    PrgData.fill(0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // "0\r\n1\r\n..." with the given values and zeros up to 133 values.
  static std::string ZelText(std::vector<std::string> values, size_t count = shell::kZelWords) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += (i < values.size() ? values[i] : "0") + "\r\n";
    return text;
  }

  std::string dir_;
};

}  // namespace

TEST_F(SyncImageTest, ZelFileRoundTripsInBothForms) {
  // 7919 spreads the words over both signs, from -500000 at word 0 to 545308 at word 132; words 3
  // to 5 then hold the extremes a reader must parse without overflow.
  for (int i = 0; i < shell::kZelWords; ++i) PrgData[i] = (i * 7919) - 500000;
  PrgData[3] = -32768;
  PrgData[4] = INT32_MIN;
  PrgData[5] = INT32_MAX;
  const auto saved = PrgData;
  for (const bool quoted : {true, false}) {
    ASSERT_EQ(shell::WriteZelFile(Path("t.zel"), quoted), std::nullopt);
    std::array<int32_t, shell::kZelWords> words{};
    ASSERT_EQ(shell::ReadZelFile(Path("t.zel"), words), std::nullopt);
    for (int i = 0; i < shell::kZelWords; ++i) EXPECT_EQ(words[i], saved[i]) << i;
  }
}

TEST_F(SyncImageTest, SaveFormsAreQuotedOrBareWithCrLf) {
  PrgData[0] = 5;
  PrgData[1] = -32768;
  PrgData[133] = 9;  // words past 132 never reach the file
  ASSERT_EQ(shell::WriteZelFile(Path("q.zel"), true), std::nullopt);
  ASSERT_EQ(shell::WriteZelFile(Path("b.zel"), false), std::nullopt);
  // The quoted form wraps each value in double quotes: "\"5\"\r\n" is 5 bytes and "\"-32768\"\r\n"
  // is 10, 15 in all.
  EXPECT_EQ(Read("q.zel").substr(0, 15), "\"5\"\r\n\"-32768\"\r\n");
  EXPECT_EQ(Read("b.zel").substr(0, 11), "5\r\n-32768\r\n");
  // 3 bytes for "5\r\n", 8 for "-32768\r\n" and 3 for each of the 131 zero lines make 404, so the
  // file holds exactly 133 words and nothing after them.
  EXPECT_EQ(Read("b.zel").size(), 3 + 8 + 131 * 3u);
}

TEST_F(SyncImageTest, ReaderTakesCommasQuotesBlanksAndIgnoresTheRest) {
  std::string text = "1\r\n\"2\"\r\n   3\r\n  \"4\"\r\n7\r\n1,2\r\n";
  for (int i = 7; i < 140; ++i) text += std::to_string(i) + "\n";  // LF alone, and extra lines
  Write("mixed.zel", text);
  std::array<int32_t, shell::kZelWords> words{};
  ASSERT_EQ(shell::ReadZelFile(Path("mixed.zel"), words), std::nullopt);
  EXPECT_EQ(words[0], 1);
  EXPECT_EQ(words[1], 2);
  EXPECT_EQ(words[2], 3);
  EXPECT_EQ(words[3], 4);
  EXPECT_EQ(words[5], 1);  // "1,2" gives word 5 and word 6
  EXPECT_EQ(words[6], 2);
  EXPECT_EQ(words[132], 132);
}

TEST_F(SyncImageTest, BadFilesAreDescribedAndLeaveTheWordsAlone) {
  struct Case {
    const char* name;
    std::string text;  // empty: no file at all
    const char* described;
  };
  // Values are counted from 1 in the messages: in "letters.zel" the second line is "abc", so it
  // names value 2. 4294967296 is 2^32 and does not fit a 32-bit word.
  const Case cases[] = {
      {"missing.zel", "", "does not exist"},
      {"short.zel", ZelText({}, 132), "ends after 132 of 133"},
      {"letters.zel", ZelText({"0", "abc"}), "value 2"},
      {"huge.zel", ZelText({"0", "0", "4294967296"}), "value 3"},
      {"half.zel", ZelText({"12x"}), "value 1"},
  };
  for (const Case& c : cases) {
    if (!c.text.empty()) Write(c.name, c.text);
    std::array<int32_t, shell::kZelWords> words;
    // The 77s show that a failing read writes no word at all, even where the first line is a valid
    // "0".
    words.fill(77);
    const std::optional<std::string> error = shell::ReadZelFile(Path(c.name), words);
    ASSERT_TRUE(error.has_value()) << c.name;
    EXPECT_NE(error->find(c.described), std::string::npos) << *error;
    EXPECT_EQ(words[0], 77) << c.name;
  }
}

TEST_F(SyncImageTest, ABadValueIsQuotedByAShortExcerptOnly) {
  // Near the size bound: the whole value in a message box took seconds to lay out.
  Write("long.zel", ZelText({"0", std::string(60'000, '7') + "x"}));
  std::array<int32_t, shell::kZelWords> words{};
  const std::optional<std::string> error = shell::ReadZelFile(Path("long.zel"), words);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("value 2 (\"77777777777777777777...\")"), std::string::npos) << *error;
  EXPECT_LT(error->size(), Path("long.zel").size() + 100);
}

TEST_F(SyncImageTest, AValueWithANulInsideIsNoNumber) {
  // The second value is the three bytes '5', NUL, '7'. The read stops at it, so the quoted "6"
  // with a NUL is never reached. NULs appear in the message as \x00.
  Write("nul.zel", ZelText({"1", std::string("5\0" "7", 3), std::string("\"6\0\"", 4)}));
  std::array<int32_t, shell::kZelWords> words;
  words.fill(77);
  const std::optional<std::string> error = shell::ReadZelFile(Path("nul.zel"), words);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("value 2 (\"5\\x007\")"), std::string::npos) << *error;
  EXPECT_EQ(words[0], 77);

  // A long run of them quotes no more characters than a value of digits would.
  Write("nuls.zel", ZelText({"1", std::string(40, '\0')}));
  const std::optional<std::string> nuls = shell::ReadZelFile(Path("nuls.zel"), words);
  ASSERT_TRUE(nuls.has_value());
  // Five escaped NULs make 20 characters, as many as the digits quoted in the long-value test.
  EXPECT_NE(nuls->find("(\"\\x00\\x00\\x00\\x00\\x00...\")"), std::string::npos) << *nuls;
}

TEST_F(SyncImageTest, OnlyRegularFilesWithinTheBoundAreRead) {
  // A FIFO has no end a reader can rely on, so it must be refused by its file type before it is
  // read.
  ASSERT_EQ(mkfifo(Path("pipe.zel").c_str(), 0644), 0);
  // Valid content followed by padding: the size alone must refuse the file.
  Write("big.zel", ZelText({}) + std::string(shell::kZelMaxBytes, ' '));
  Write("big.csv", std::string(shell::kCsvMaxBytes + 1, '\n'));
  std::array<int32_t, shell::kZelWords> words{};
  std::vector<std::string> lines;
  const std::optional<std::string> errors[] = {
      shell::ReadZelFile(Path("pipe.zel"), words),
      shell::ReadZelFile(Path("big.zel"), words),
      shell::ReadCsvFile(Path("big.csv"), lines),
  };
  const char* described[] = {"not a regular file", "larger than 65536 bytes",
                             "larger than 65536 bytes"};
  for (size_t i = 0; i < std::size(errors); ++i) {
    ASSERT_TRUE(errors[i].has_value()) << i;
    EXPECT_NE(errors[i]->find(described[i]), std::string::npos) << *errors[i];
  }
}

TEST_F(SyncImageTest, ACellLongerThanTheBoundRefusesTheImport) {
  const std::string rows = "Group0,1\r\nGroup1,0\r\n";
  const std::string tail = "Group3\r\nGroup4\r\nGroup5\r\nGroup6\r\nGroup7\r\n";
  struct Case {
    const char* name;
    std::string group2;
    bool refused;
  };
  const Case cases[] = {
      {"at-bound.csv", "Group2," + std::string(shell::kCsvCellMaxLength, '1'), false},
      {"no-commas.csv", std::string(shell::kCsvCellMaxLength + 1, '1'), true},
      {"long-field.csv", "Group2,1," + std::string(40'000, '0') + ",1", true},
  };
  for (const Case& c : cases) {
    Write(c.name, "Sync. Ax\r\n" + rows + c.group2 + "\r\n" + tail);
    std::vector<std::string> lines = {"untouched"};
    const std::optional<std::string> error = shell::ReadCsvFile(Path(c.name), lines);
    EXPECT_EQ(error.has_value(), c.refused) << c.name;
    if (!c.refused) continue;
    EXPECT_NE(error->find("line 4 holds a cell of more than 64 characters"), std::string::npos)
        << *error;
    EXPECT_LT(error->size(), Path(c.name).size() + 120);
    EXPECT_EQ(lines, std::vector<std::string>{"untouched"});
  }
}

TEST_F(SyncImageTest, AReadOnlyFileIsNotReplaced) {
  Write("locked.zel", "old");
  Write("locked.csv", "old");
  // With mode 0444 the writers fail with the system's "Permission denied" text, and the old
  // content must survive.
  for (const char* name : {"locked.zel", "locked.csv"}) chmod(Path(name).c_str(), 0444);
  const std::optional<std::string> errors[] = {
      shell::WriteZelFile(Path("locked.zel"), true),
      shell::WriteCsvFile(Path("locked.csv"), {"a"}),
  };
  for (const auto& error : errors) {
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Permission denied"), std::string::npos) << *error;
  }
  EXPECT_EQ(Read("locked.zel"), "old");
  EXPECT_EQ(Read("locked.csv"), "old");
}

TEST_F(SyncImageTest, AFailedWriteIsDescribed) {
  fs::create_directory(Path("dir.zel"));  // a folder cannot be replaced by a file
  const std::optional<std::string> error = shell::WriteZelFile(Path("dir.zel"), true);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("dir.zel"), std::string::npos);
  EXPECT_TRUE(shell::WriteZelFile(Path("nofolder/x.zel"), true).has_value());
}

TEST(SyncImageGrid, Axis15IsReadFromBit15AndWrittenAsBits15To31) {
  // ReadPrgData puts group g in row g+1 and axis a in column a+1, from the word
  // PrgData[model*8+g]; model 3 therefore starts at word 24.
  TableGrid grid(shell::kSyncGridRows, shell::kSyncGridCols);
  PrgData.fill(0);
  PrgData[3 * 8 + 0] = 32768;   // model 3, group 0: bit 15 alone
  PrgData[3 * 8 + 1] = -32768;  // bits 15-31
  PrgData[3 * 8 + 2] = 0b101;   // axes 0 and 2
  shell::ReadPrgData(grid, 3);
  EXPECT_EQ(grid.CellText(1, 16), "1");
  EXPECT_EQ(grid.CellText(2, 16), "1");
  EXPECT_EQ(grid.CellText(3, 1), "1");
  EXPECT_EQ(grid.CellText(3, 2), "0");
  EXPECT_EQ(grid.CellText(3, 3), "1");
  // Writing back turns 32768 into -32768: a set axis-15 cell writes bits 15 to 31, which is
  // 0xFFFF8000 as a signed word.
  shell::WritePrgData(grid, 3);
  EXPECT_EQ(PrgData[24], -32768);
  EXPECT_EQ(PrgData[25], -32768);
  EXPECT_EQ(PrgData[26], 0b101);
  EXPECT_EQ(PrgData[2 * 8], 0);  // other models untouched
}

TEST(SyncImageGrid, OnlyCellsHoldingANumberAboveZeroAreMembers) {
  TableGrid grid(shell::kSyncGridRows, shell::kSyncGridCols);
  // Columns 1 to 8 are axes 0 to 7. "1", "5", " 1" and "1a" count as members, giving bits 0, 4, 6
  // and 7: 1+16+64+128 = 209. "0", "", "x" and "-1" do not count.
  const char* texts[] = {"1", "0", "", "x", "5", "-1", " 1", "1a"};
  for (int c = 1; c <= 8; ++c) grid.SetCellText(1, c, texts[c - 1]);
  shell::WritePrgData(grid, 0);
  EXPECT_EQ(PrgData[0], 0b11010001);
}

TEST(SyncImageCsv, LinesJoinTheCellsWithoutLineBreaks) {
  TableGrid grid(2, 3);
  grid.SetCellText(0, 0, "Sync. Ax");
  grid.SetCellText(0, 1, "Ax00");
  // The cell's CRLF is dropped rather than ending the line, and the returned lines carry no line
  // ends.
  grid.SetCellText(0, 2, "Ax\r\n01");
  grid.SetCellText(1, 0, "Group0");
  grid.SetCellText(1, 1, "1");
  grid.SetCellText(1, 2, "0");
  EXPECT_EQ(shell::WriteCSVString(grid),
            (std::vector<std::string>{"Sync. Ax,Ax00,Ax01", "Group0,1,0"}));
}

TEST(SyncImageCsv, SetGridDataRepeatsTheRestOfAShortLine) {
  TableGrid grid(shell::kSyncGridRows, shell::kSyncGridCols);
  std::string longLine = "Group1";
  for (int i = 0; i < 20; ++i) longLine += i % 2 ? ",0" : ",1";
  // "\"q\"" is the last field of the corner line, so it fills columns 2 to 16 with the quotes
  // kept. In the long line, column 16 takes the sixteenth field, i = 15, which is ",0".
  shell::SetGridData(grid, {"Corner,,\"q\"", "Group0,1,1", longLine});
  EXPECT_EQ(grid.CellText(0, 0), "Corner");
  EXPECT_EQ(grid.CellText(0, 1), "");
  for (int c = 2; c < 17; ++c) EXPECT_EQ(grid.CellText(0, c), "\"q\"") << c;
  for (int c = 1; c < 17; ++c) EXPECT_EQ(grid.CellText(1, c), "1") << c;
  EXPECT_EQ(grid.CellText(2, 16), "0");  // fields past the 17th are ignored
  EXPECT_EQ(grid.CellText(3, 1), "");     // rows without a line stay as they were
}

TEST_F(SyncImageTest, CsvFileNeedsNineLines) {
  Write("eight.csv", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n");
  std::vector<std::string> lines;
  const std::optional<std::string> error = shell::ReadCsvFile(Path("eight.csv"), lines);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("8 of 9"), std::string::npos);
  // Ten lines, one empty and one ended by LF alone. The empty line is kept as "", and only the
  // first nine are returned.
  Write("ten.csv", "0\r\n1\r\n\r\n3\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  ASSERT_EQ(shell::ReadCsvFile(Path("ten.csv"), lines), std::nullopt);
  EXPECT_EQ(lines, (std::vector<std::string>{"0", "1", "", "3", "4", "5", "6", "7", "8"}));
}

TEST(SyncImageNames, BaseNameStopsAtTheExtensionOfTheFileItself) {
  struct Case {
    const char* path;
    const char* base;
  };
  const Case cases[] = {
      {"/d/set.zel", "/d/set"},
      {"/d/set.v2.zel", "/d/set.v2"},
      {"/d.dir/set", "/d.dir/set"},  // no extension: the whole name
      {"/d/set", "/d/set"},
  };
  for (const Case& c : cases) {
    shell::SetDataSetNames(c.path);
    EXPECT_EQ(shell::CurFileName, c.path);
    EXPECT_EQ(axisdata::BaseFileName, c.base);
    EXPECT_EQ(shell::CsvFileName, std::string(c.base) + ".CSV");
  }
}

// The point-table editor's set, named from the base name its Save writes by.
TEST(SyncImageNames, KavDataSetPathIsTheSetOfTheBaseName) {
  struct Case {
    const char* zel;
    const char* base;
    const char* shown;
  };
  // When the base name is that of CurFileName, the chosen name is shown as it stands. Otherwise it
  // is built as the base name plus ".zel".
  const Case cases[] = {
      {"/d/new.zel", "/d/new", "/d/new.zel"},
      {"/d/Set.ZEL", "/d/Set", "/d/Set.ZEL"},            // the name as chosen
      {"/d/new.zel", "/d/default", "/d/default.zel"},  // the editor opened another set
  };
  for (const Case& c : cases) {
    shell::CurFileName = c.zel;
    axisdata::BaseFileName = c.base;
    EXPECT_EQ(shell::KavDataSetPath(), c.shown) << c.zel << " " << c.base;
  }
}

TEST_F(SyncImageTest, ShippedDefaultFilesAreWhatTheWritersProduce) {
  // The same steps as the tool that writes them: an empty image, English headers.
  PrgData.fill(0);
  TableGrid grid(shell::kSyncGridRows, shell::kSyncGridCols);
  shell::SetSyncGridHeaders(grid, "Sync. Ax");
  shell::ReadPrgData(grid, 0);
  ASSERT_EQ(shell::WriteZelFile(Path("default.zel"), true), std::nullopt);
  ASSERT_EQ(shell::WriteCsvFile(Path("default.csv"), shell::WriteCSVString(grid)), std::nullopt);
  for (const char* name : {"default.zel", "default.csv"}) {
    // A shipped file that cannot be opened reads as empty text and so fails the comparison.
    std::ifstream shipped(std::string(VUZ_SOURCE_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << shipped.rdbuf();
    EXPECT_EQ(text.str(), Read(name)) << name;
  }
}
