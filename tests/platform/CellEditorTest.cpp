#include "platform/CellEditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "DecimalEntry.h"
#include "platform/FlexGrid.h"

namespace {

// Digits, a minus where the number begins and "," as the decimal sign, for which "." stands.
bool DigitsAndComma(QChar& c, int, bool leading) {
  if (c == u'.') c = u',';
  return c.isDigit() || c == u',' || (c == u'-' && leading);
}

// A grid whose cells take three typed characters, with the editor box beside it.
class CellEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    grid.SetCols(4);
    grid.SetRows(4);
    grid.SetCurrentCell(1, 1);
    rules.maxLength = [](int) { return 3; };
    rules.commit = [this](int row, int col, const QString& text) {
      grid.SetTextMatrix(row, col, text);
    };
  }

  void Type(const QString& keys) { QTest::keyClicks(&box, keys); }

  QWidget window;
  platform::FlexGrid grid{&window};
  QLineEdit box{&window};
  platform::CellEditRules rules;
};

}  // namespace

TEST_F(CellEditorTest, ALongerCellTextShowsWholeAndCommitsUnchanged) {
  platform::CellEditor editor(grid, box, rules);
  grid.SetTextMatrix(1, 1, "123456");
  editor.BeginWithCellText();
  EXPECT_EQ(box.text(), "123456");
  editor.Commit();
  EXPECT_EQ(grid.TextMatrix(1, 1), "123456");

  box.setText("abcdefgh");  // a window showing another cell's text
  EXPECT_EQ(box.text(), "abcdefgh");
}

TEST_F(CellEditorTest, TypingAndPastingStayWithinTheLimit) {
  platform::CellEditor editor(grid, box, rules);
  grid.SetTextMatrix(1, 1, "12345");
  editor.BeginWithCellText();
  box.end(false);
  Type("6");  // no longer than it was
  EXPECT_EQ(box.text(), "12345");
  QTest::keyClick(&box, Qt::Key_Backspace);  // shortening always works
  EXPECT_EQ(box.text(), "1234");
  box.setSelection(1, 1);
  Type("9");  // the same length, still over the limit
  EXPECT_EQ(box.text(), "1234");
  QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);  // undoing the shortening
  EXPECT_EQ(box.text(), "12345");
  Type("7");
  EXPECT_EQ(box.text(), "12345");

  box.setSelection(1, 3);
  Type("8");  // a replaced selection counts: 3 characters
  EXPECT_EQ(box.text(), "185");
  Type("9");
  EXPECT_EQ(box.text(), "185");
  box.setSelection(0, 3);
  Type("12");
  EXPECT_EQ(box.text(), "12");
  QApplication::clipboard()->setText(QStringLiteral("34"));
  box.paste();
  EXPECT_EQ(box.text(), "12");
  box.setSelection(1, 1);
  box.paste();
  EXPECT_EQ(box.text(), "134");
}

TEST_F(CellEditorTest, TheLimitIsTheCurrentColumnsWhenTyped) {
  rules.maxLength = [](int col) { return col; };
  platform::CellEditor editor(grid, box, rules);
  editor.Begin(QStringLiteral("1"), true);
  Type("2");
  EXPECT_EQ(box.text(), "1");
  grid.SetCurrentCell(1, 3);
  Type("23");
  EXPECT_EQ(box.text(), "123");
}

struct WholeTextCase {
  const char* name;
  const char* text;   // entered into the emptied editor
  const char* shown;  // what it then shows
};

void PrintTo(const WholeTextCase& c, std::ostream* os) { *os << c.name; }

class CellEditorWholeText : public CellEditorTest,
                            public testing::WithParamInterface<WholeTextCase> {};

// Pasted, dropped or composed, a text is taken whole, in the form the rule gives its
// characters, or not at all: never with the characters the rule refuses left out.
TEST_P(CellEditorWholeText, HoldsToTheRuleHoweverItComesIn) {
  const WholeTextCase& c = GetParam();
  rules.maxLength = [](int) { return 4; };
  rules.accepts = DigitsAndComma;
  platform::CellEditor editor(grid, box, rules);
  for (const Entry way : kWholeTextEntries) {
    grid.SetTextMatrix(1, 1, "77");
    editor.BeginWithCellText();
    EnterAfresh(&box, c.text, way);
    EXPECT_EQ(box.text(), c.shown) << EntryName(way);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CellEditorWholeText,
    testing::Values(WholeTextCase{"Digits", "12", "12"},
                    WholeTextCase{"PointAsTheSign", "1.5", "1,5"},
                    WholeTextCase{"LeadingMinus", "-1.5", "-1,5"},
                    WholeTextCase{"Exponent", "1e3", ""},
                    WholeTextCase{"MinusWithin", "1-5", ""},
                    WholeTextCase{"Blank", " 12", ""},
                    WholeTextCase{"LongerThanTheLimit", "12345", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellEditorTest, KeysAreTakenOneByOneAndARefusedOneKeepsTheSelection) {
  rules.accepts = DigitsAndComma;
  rules.selectTakenText = true;
  platform::CellEditor editor(grid, box, rules);
  editor.Begin(QStringLiteral("1"), true);
  Type("e.5-");
  EXPECT_EQ(box.text(), "1,5");
  grid.SetTextMatrix(1, 1, "12");
  editor.BeginWithCellText();
  Type("x");
  EXPECT_EQ(box.text(), "12");
  EXPECT_EQ(box.selectedText(), "12");
  Type("3");
  EXPECT_EQ(box.text(), "3");
}

// A cell's text may hold what one cannot type (a pasted block from another notation); it shows
// whole, and only what is added to it holds to the rule.
TEST_F(CellEditorTest, OnlyWhatIsAddedToACellsOwnTextHoldsToTheRule) {
  rules.maxLength = {};
  rules.accepts = DigitsAndComma;
  platform::CellEditor editor(grid, box, rules);
  grid.SetTextMatrix(1, 1, "1F4");
  editor.BeginWithCellText();
  EXPECT_EQ(box.text(), "1F4");
  Type("5");
  EXPECT_EQ(box.text(), "1F45");
  EnterText(&box, "A", Entry::CtrlV);
  EXPECT_EQ(box.text(), "1F45");
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), "1F4");
  editor.Commit();
  EXPECT_EQ(grid.TextMatrix(1, 1), "1F4");
}
