// The point-table editor window offline, with scripted UI services.
#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyleOptionHeader>
#include <QToolBar>
#include <filesystem>
#include <optional>

#include "DecimalEntry.h"
#include "HeaderFonts.h"
#include "KavWindowFixture.h"
#include "axisdata/ExtPointData.h"
#include "axisdata/FileInput.h"
#include "axisdata/Selection.h"
#include "editors/FormComEdit.h"
#include "editors/FormPosEdit.h"

using axisdata::kPCMD;

namespace {

using FormKAVTest = KavWindowTest;

// Sends one key with a character of its own (as an input method types it).
void TypeCharacter(QWidget* target, const QString& text) {
  // The key code is Qt::Key_unknown, so the editor can only act on the event's text, as it must
  // for a character an input method delivers. Only a press is sent, with no release.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
}

}  // namespace

// With four axes, the axis list holds their numbers. The grid has one header row over sixteen
// point rows, and fourteen value columns plus the marker column. Row 1 is point 0, so row 16's
// header "F" is point 15 shown in hexadecimal.
TEST_F(FormKAVTest, OpensInPlaceOfTheMainWindowWithItsListsAndLayout) {
  FormKAV& kav = OpenEditorOffline(4);
  EXPECT_TRUE(kav.isVisible());
  EXPECT_FALSE(Main().isVisible());
  // The window opens at this fixed size whatever the data set is.
  EXPECT_EQ(kav.size(), QSize(876, 536));
  QStringList axes;
  for (int i = 0; i < kav.ComboAxis->count(); ++i) axes << kav.ComboAxis->itemText(i);
  EXPECT_EQ(axes, QStringList({"0", "1", "2", "3"}));
  EXPECT_EQ(kav.ComboPage->count(), 12);
  EXPECT_EQ(kav.ComboPage->itemText(11), "B");
  // All three lists start enabled on their first entry, so a fresh window shows axis 0, page 0 and
  // the first notation.
  EXPECT_EQ(kav.ComboHex->itemText(2), "Application Oriented");
  for (QComboBox* list : {kav.ComboAxis, kav.ComboPage, kav.ComboHex}) {
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->currentIndex(), 0);
  }
  EXPECT_EQ(kav.TextAxis->text(), "AxisNumber");
  EXPECT_EQ(kav.mnuClose->text(), "Exit(&X)");
  platform::FlexGrid& grid = *kav.PrgGrid;
  EXPECT_EQ(grid.Rows(), 17);
  EXPECT_EQ(grid.Cols(), 15);
  EXPECT_EQ(grid.TextMatrix(0, 0), "Point");
  EXPECT_EQ(grid.TextMatrix(16, 0), "F");
  // The marker column's header is a letter for the notation in use: "h" here, and "d" and "u" in
  // later tests for decimal and user units.
  EXPECT_EQ(grid.TextMatrix(0, 14), "h");
  // 800 in hexadecimal is 320. Hexadecimal is the notation a new window starts in.
  EXPECT_EQ(grid.TextMatrix(1, 1), "320");  // point 0 of the default set: 800 pulses
  EXPECT_EQ(grid.horizontalHeaderItem(0)->toolTip().toStdString(),
            "PCMD: Target position in absolute position coordinate or increment");
  EXPECT_TRUE(grid.isVisible());
  // Focus starts on the grid and the cell editor TextIn stays hidden, so the first keystroke
  // reaches the grid's own key handling.
  EXPECT_TRUE(grid.hasFocus());
  EXPECT_FALSE(kav.TextIn->isVisible());
  // The grid fills the room between the toolbar and the status bar.
  EXPECT_EQ(grid.mapTo(&kav, QPoint(0, 0)).y(), kav.Toolbar1->geometry().bottom() + 1);
  EXPECT_EQ(grid.width(), kav.centralWidget()->width());
}

// Offline, the upload and download buttons and the transfer menu are disabled, while copying and
// the Edit menu stay usable.
TEST_F(FormKAVTest, OfflineTheTransfersAreOff) {
  FormKAV& kav = OpenEditorOffline();
  EXPECT_FALSE(kav.mnuTrans->menuAction()->isEnabled());
  EXPECT_FALSE(kav.ToolbarButtons["upload"]->isEnabled());
  EXPECT_FALSE(kav.ToolbarButtons["download"]->isEnabled());
  EXPECT_TRUE(kav.ToolbarButtons["copy"]->isEnabled());
  EXPECT_TRUE(kav.mnuEdit->menuAction()->isEnabled());
  // processEventsCalls counts the event pumping done through the scripted UI services. Zero means
  // the offline opening never waited for a device.
  EXPECT_EQ(ui.processEventsCalls, 0);  // nothing was waited for
}

// Typing on the grid opens the editor with that character and the caret after it. Nothing is
// selected, so more typing appends. The cell keeps its old text until Enter commits it. Enter also
// moves one row down, hides the editor and gives focus back to the grid.
TEST_F(FormKAVTest, TypingStartsTheEditorAndEnterWritesAndMovesDown) {
  FormKAV& kav = OpenEditorOffline();
  SetNotation(kav, axisdata::kDecimal);
  kav.PrgGrid->SetCurrentCell(1, 1);
  kav.PrgGrid->setFocus();
  QTest::keyClick(kav.PrgGrid, Qt::Key_7);
  EXPECT_TRUE(kav.TextIn->isVisible());
  EXPECT_TRUE(kav.TextIn->hasFocus());
  EXPECT_EQ(kav.TextIn->text(), "7");
  EXPECT_EQ(kav.TextIn->cursorPosition(), 1);
  EXPECT_FALSE(kav.TextIn->hasSelectedText());
  EXPECT_EQ(Cell(kav, 1, 1), "800");  // not before Enter

  QTest::keyClick(kav.TextIn, Qt::Key_Return);
  EXPECT_EQ(Cell(kav, 1, 1), "7");
  EXPECT_EQ(kav.PrgGrid->Row(), 2);
  EXPECT_FALSE(kav.TextIn->isVisible());
  EXPECT_TRUE(kav.PrgGrid->hasFocus());
  // The status panel shows the current column and row followed by the selection's end column and
  // row, run together. Here that is column 1, row 2, twice. The CurrentCell cases below follow the
  // same pattern.
  EXPECT_EQ(kav.StatusPanel2->text(), "1212");

  // On the last point row Enter commits the text but has no row to move to, so the current row
  // stays 16.
  TypeInCell(kav, 16, 3, "55");
  EXPECT_EQ(Cell(kav, 16, 3), "55");
  EXPECT_EQ(kav.PrgGrid->Row(), 16);  // the last row stays
}

// In hexadecimal, typed letters are shown upper case. Escape drops the whole typed text and the
// cell keeps its stored "FA0". Focus returns to the grid.
TEST_F(FormKAVTest, EscDropsTheTypedText) {
  FormKAV& kav = OpenEditorOffline();
  kav.PrgGrid->SetCurrentCell(2, 1);
  kav.PrgGrid->setFocus();
  QTest::keyClicks(kav.PrgGrid, "a");
  QTest::keyClicks(kav.TextIn, "b");
  EXPECT_EQ(kav.TextIn->text(), "AB");  // upper case
  QTest::keyClick(kav.TextIn, Qt::Key_Escape);
  EXPECT_EQ(Cell(kav, 2, 1), "FA0");
  EXPECT_FALSE(kav.TextIn->isVisible());
  EXPECT_TRUE(kav.PrgGrid->hasFocus());
}

// Enter on the grid opens the editor on the cell's own text, all selected, so the first key typed
// replaces it rather than appending.
TEST_F(FormKAVTest, EnterOnTheGridOpensTheCellWithItsTextSelected) {
  FormKAV& kav = OpenEditorOffline();
  kav.PrgGrid->SetCurrentCell(2, 1);
  kav.PrgGrid->setFocus();
  QTest::keyClick(kav.PrgGrid, Qt::Key_Return);
  EXPECT_TRUE(kav.EditActive());
  EXPECT_TRUE(kav.TextIn->hasFocus());
  EXPECT_EQ(kav.TextIn->selectedText(), "FA0");
  QTest::keyClicks(kav.TextIn, "1");  // replaces the selection
  QTest::keyClick(kav.TextIn, Qt::Key_Return);
  EXPECT_EQ(Cell(kav, 2, 1), "1");
}

// Hexadecimal has no sign, so a minus key neither opens the editor from the grid nor enters text
// inside it, wherever the caret is.
TEST_F(FormKAVTest, MinusKeysByNotation) {
  FormKAV& kav = OpenEditorOffline();
  kav.PrgGrid->SetCurrentCell(5, 1);
  kav.PrgGrid->setFocus();
  QTest::keyClick(kav.PrgGrid, Qt::Key_Minus);  // hexadecimal: nothing
  EXPECT_FALSE(kav.TextIn->isVisible());
  QTest::keyClicks(kav.PrgGrid, "5");
  QTest::keyClick(kav.TextIn, Qt::Key_Home);
  QTest::keyClick(kav.TextIn, Qt::Key_Minus);
  EXPECT_EQ(kav.TextIn->text(), "5");
  QTest::keyClick(kav.TextIn, Qt::Key_Escape);

  SetNotation(kav, axisdata::kDecimal);
  kav.PrgGrid->SetCurrentCell(5, 1);
  // In decimal, a minus key on the grid opens the editor with just the sign.
  QTest::keyClick(kav.PrgGrid, Qt::Key_Minus);  // on the grid: starts the edit with the sign
  EXPECT_EQ(kav.TextIn->text(), "-");
  QTest::keyClicks(kav.TextIn, "12");
  QTest::keyClick(kav.TextIn, Qt::Key_Minus);  // not at the start: nothing
  EXPECT_EQ(kav.TextIn->text(), "-12");
  QTest::keyClick(kav.TextIn, Qt::Key_Home);
  // A minus typed at the start of a text that already has a sign does not add a second one: the
  // whole text is replaced by the sign, so "-12" becomes "-" with the caret after it.
  QTest::keyClick(kav.TextIn, Qt::Key_Minus);  // at the start: the text becomes the sign
  EXPECT_EQ(kav.TextIn->text(), "-");
  EXPECT_EQ(kav.TextIn->cursorPosition(), 1);
  QTest::keyClicks(kav.TextIn, "3");
  QTest::keyClick(kav.TextIn, Qt::Key_Return);
  EXPECT_EQ(Cell(kav, 5, 1), "-3");
}

// One case of the editor's length limit: the notation and column under test, and the longest text
// the editor keeps for them.
struct LengthCase {
  const char* name;
  std::int16_t notation;
  int col;
  int longest;
};

// Google Test prints parameters through PrintTo, so a failure names the case rather than dumping
// its bytes.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class EditorLength : public KavWindowTest, public testing::WithParamInterface<LengthCase> {};

// After the first character from the grid, twenty more are typed. The editor must stop at the
// column's limit and drop the rest. Row 3 is used so the typed text goes to point 2.
TEST_P(EditorLength, ByColumnAndNotation) {
  const LengthCase& c = GetParam();
  FormKAV& kav = OpenEditorOffline();
  SetNotation(kav, c.notation);
  kav.PrgGrid->SetCurrentCell(3, c.col);
  kav.PrgGrid->setFocus();
  QTest::keyClicks(kav.PrgGrid, "1");
  QTest::keyClicks(kav.TextIn, QString(20, QChar('1')));
  EXPECT_EQ(kav.TextIn->text().size(), c.longest);
}

// A hexadecimal position holds 8 digits, the 32 bits of a word. A decimal position holds 11
// characters, room for a sign and ten digits. The gain column takes one hexadecimal digit or two
// decimal ones.
INSTANTIATE_TEST_SUITE_P(
    Columns, EditorLength,
    testing::Values(LengthCase{"GainInHexadecimal", axisdata::kHexadecimal, 8, 1},
                    LengthCase{"PositionInHexadecimal", axisdata::kHexadecimal, 1, 8},
                    LengthCase{"GainInDecimal", axisdata::kDecimal, 8, 2},
                    LengthCase{"PositionInDecimal", axisdata::kDecimal, 1, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// Under the Japanese UI language, full-width characters, whether typed or entered whole, are taken
// as their narrow forms. Letters are then upper-cased as hexadecimal needs. A "g" is not a
// hexadecimal digit, so it is dropped and only "1A" remains.
TEST_F(FormKAVTest, JapaneseFullWidthCharactersAreTakenNarrow) {
  shell::UiLanguage = platform::kLangJapanese;
  FormKAV& kav = OpenEditorOffline();
  kav.PrgGrid->SetCurrentCell(2, 2);
  kav.PrgGrid->setFocus();
  TypeCharacter(kav.PrgGrid, QStringLiteral("\uFF11"));  // full-width "1"
  TypeCharacter(kav.TextIn, QStringLiteral("\uFF41"));   // full-width "a"
  TypeCharacter(kav.TextIn, QStringLiteral("\uFF47"));   // full-width "g": no hexadecimal digit
  EXPECT_EQ(kav.TextIn->text(), "1A");
  for (const Entry way : kWholeTextEntries) {
    EnterAfresh(kav.TextIn, QStringLiteral("\uFF46\uFF11"), way);  // full-width "f1"
    EXPECT_EQ(kav.TextIn->text(), "F1") << EntryName(way);
  }
}

TEST_F(FormKAVTest, UserUnitsTakeThePointKeyAsTheDecimalSignInUse) {
  // The decimal sign in use becomes the comma, as it is in many European settings.
  platform::SetDecimalSign(',');  // the European setting
  FormKAV& kav = OpenEditorOffline();
  // Point 1's word is read before any edit, so the refused text below can be shown to leave it as
  // it was.
  const std::int32_t second = PointWord(0, 1, axisdata::kPCMD);
  SetNotation(kav, axisdata::kUserUnits);
  kav.PrgGrid->SetCurrentCell(1, 1);
  kav.PrgGrid->setFocus();
  QTest::keyClicks(kav.PrgGrid, "1");
  QTest::keyClicks(kav.TextIn, ".5");
  // Both the main "." key and the keypad's decimal key enter the decimal sign in use. That is why
  // the editor reads "1,5,".
  QTest::keyClick(kav.TextIn, Qt::Key_Period, Qt::KeypadModifier);  // the keypad's decimal key
  EXPECT_EQ(kav.TextIn->text(), "1,5,");
  QTest::keyClick(kav.TextIn, Qt::Key_Backspace);
  // Backspace drops the trailing comma, and "1,5" is committed as 1.5 mm.
  QTest::keyClick(kav.TextIn, Qt::Key_Return);
  // The "." in this text also becomes a comma, giving "1,234,5". That has two decimal signs and is
  // no number, so it is refused rather than read as 1.2345.
  TypeInCell(kav, 2, 1, "1,234.5");  // a thousands sign makes it no number: refused, not 1.2345
  SetNotation(kav, axisdata::kDecimal);  // stores 1.5 mm
  // Switching to decimal stores the grid in user units, then shows pulses: 1.5 mm at 133.3 pulses
  // a millimetre is 199.95, shown rounded as 200.
  EXPECT_EQ(Cell(kav, 1, 1), "200");     // at 133.3 pulses a millimetre
  EXPECT_EQ(PointWord(0, 1, axisdata::kPCMD), second);
  ASSERT_EQ(ui.messages.size(), 1u);
  // The one message quotes the refused text as the cell held it, with both commas.
  EXPECT_NE(ui.messages[0].text.find("\"1,234,5\""), std::string::npos) << ui.messages[0].text;
}

// A text pasted, dropped or composed into a cell's editor: taken whole as the cell shows it (a
// "." as the decimal sign in use) and stored, or refused whole where it cannot be a value of
// the column, also where only some of its characters are wrong.
struct WholeTextCase {
  const char* name;
  std::int16_t notation;
  char decimalSign;
  const char* text;    // entered into the emptied editor of PCMD, point 1
  const char* shown;   // what the editor then shows; "": refused
  std::int32_t word;   // what the cell stores (at 133.3 pulses a millimetre)
};

void PrintTo(const WholeTextCase& c, std::ostream* os) { *os << c.name; }

class CellEntry : public KavWindowTest, public testing::WithParamInterface<WholeTextCase> {};

// Every way of entering a whole text is tried on the same cell. Before each try, point 1's word is
// reset and page 0 is selected again.
TEST_P(CellEntry, TakesAWholeTextAsAValueOfTheColumnOrNotAtAll) {
  const WholeTextCase& c = GetParam();
  platform::SetDecimalSign(c.decimalSign);
  FormKAV& kav = OpenEditorOffline();
  SetNotation(kav, c.notation);
  const std::int32_t before = PointWord(0, 1, kPCMD);
  for (const Entry way : kWholeTextEntries) {
    SCOPED_TRACE(EntryName(way));
    PointWord(0, 1, kPCMD) = before;
    SelectPage(kav, 0);
    const QString cell = Cell(kav, 2, 1);
    kav.PrgGrid->SetCurrentCell(2, 1);
    kav.PrgGrid->setFocus();
    // Enter opens the editor with the cell's text selected. EnterAfresh then puts the case's text
    // in its place by the way under test.
    QTest::keyClick(kav.PrgGrid, Qt::Key_Return);  // the cell's text, all selected
    EnterAfresh(kav.TextIn, c.text, way);
    EXPECT_EQ(kav.TextIn->text(), c.shown);
    // An accepted text is committed with Enter. A refused one leaves the editor empty, so Escape
    // is pressed, and the cell must keep the text it had.
    QTest::keyClick(kav.TextIn, *c.shown ? Qt::Key_Return : Qt::Key_Escape);
    EXPECT_EQ(Cell(kav, 2, 1), *c.shown ? QString(c.shown) : cell);
    SelectPage(kav, 0);  // stores the grid
    // After the grid is stored, the point holds the case's word if the text was accepted, or the
    // word from before if it was refused.
    EXPECT_EQ(PointWord(0, 1, kPCMD), *c.shown ? c.word : before);
  }
  // Refused texts never reach the cell, so no refusal message comes up. The streamed message is
  // only evaluated when the check fails, which is only when a message exists to index.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
}

// In hexadecimal "e" is a digit (0x1E3 is 483), while a sign, a point or a ninth digit is refused.
// Decimal takes a sign only at the start and refuses exponents, hexadecimal letters, points and a
// twelfth character. User units take only the decimal sign in use, with a typed "." shown as that
// sign. A leading blank is refused. Under a comma sign, 1.5 is still refused in decimal, which has
// no fraction. A millimetre and a half is stored as 200 pulses.
INSTANTIATE_TEST_SUITE_P(
    Notations, CellEntry,
    testing::Values(
        WholeTextCase{"HexDigits", axisdata::kHexadecimal, '.', "1f4", "1F4", 500},
        WholeTextCase{"HexEIsADigit", axisdata::kHexadecimal, '.', "1e3", "1E3", 483},
        WholeTextCase{"HexMinus", axisdata::kHexadecimal, '.', "-5", "", 0},
        WholeTextCase{"HexPoint", axisdata::kHexadecimal, '.', "1.5", "", 0},
        WholeTextCase{"HexLongerThanAWord", axisdata::kHexadecimal, '.', "123456789", "", 0},
        WholeTextCase{"DecimalNegative", axisdata::kDecimal, '.', "-500", "-500", -500},
        WholeTextCase{"DecimalExponent", axisdata::kDecimal, '.', "1e3", "", 0},
        WholeTextCase{"DecimalHexLetters", axisdata::kDecimal, '.', "1F4", "", 0},
        WholeTextCase{"DecimalPoint", axisdata::kDecimal, '.', "1.5", "", 0},
        WholeTextCase{"DecimalMinusWithin", axisdata::kDecimal, '.', "5-5", "", 0},
        WholeTextCase{"DecimalLongerThanAWord", axisdata::kDecimal, '.', "123456789012", "", 0},
        WholeTextCase{"UnitsPoint", axisdata::kUserUnits, '.', "1.5", "1.5", 200},
        WholeTextCase{"UnitsNegative", axisdata::kUserUnits, '.', "-1.5", "-1.5", -200},
        WholeTextCase{"UnitsExponent", axisdata::kUserUnits, '.', "1e3", "", 0},
        WholeTextCase{"UnitsCommaBesideAPointSign", axisdata::kUserUnits, '.', "1,5", "", 0},
        WholeTextCase{"EuropeanPoint", axisdata::kUserUnits, ',', "1.5", "1,5", 200},
        WholeTextCase{"EuropeanComma", axisdata::kUserUnits, ',', "-1,5", "-1,5", -200},
        WholeTextCase{"EuropeanExponent", axisdata::kUserUnits, ',', "1e3", "", 0},
        WholeTextCase{"EuropeanBlank", axisdata::kUserUnits, ',', " 1,5", "", 0},
        WholeTextCase{"EuropeanDecimalPoint", axisdata::kDecimal, ',', "1.5", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A first click only makes a cell current. A second click on the already current cell opens the
// editor, placed on the cell's rectangle mapped into the central widget's coordinates. Escape on
// the grid closes it, and a single click on another cell then only moves there.
TEST_F(FormKAVTest, ASecondClickOnACellOpensTheEditorOverIt) {
  FormKAV& kav = OpenEditorOffline();
  QWidget* body = kav.PrgGrid->viewport();
  QTest::mouseClick(body, Qt::LeftButton, {}, CellCentre(kav, 4, 3));
  EXPECT_FALSE(kav.EditActive());
  QTest::mouseClick(body, Qt::LeftButton, {}, CellCentre(kav, 4, 3));
  EXPECT_TRUE(kav.EditActive());
  EXPECT_TRUE(kav.TextIn->isVisible());
  EXPECT_EQ(kav.TextIn->text(), "28");
  EXPECT_EQ(kav.TextIn->geometry().topLeft(),
            kav.PrgGrid->mapTo(kav.centralWidget(), kav.PrgGrid->CurrentCellRect().topLeft()));
  QTest::keyClick(kav.PrgGrid, Qt::Key_Escape);
  EXPECT_FALSE(kav.TextIn->isVisible());
  QTest::mouseClick(body, Qt::LeftButton, {}, CellCentre(kav, 5, 3));
  EXPECT_FALSE(kav.EditActive());
}

// Switching axes stores the typed value into the axis it was typed on. The new axis shows its own
// words and the current row goes back to 1. Column 3 here is INP, so "99" on row 3 of axis 2 lands
// in point 2's INP word.
TEST_F(FormKAVTest, AxisAndPageChangesKeepTypedValues) {
  FormKAV& kav = OpenEditorOffline();
  TypeInCell(kav, 2, 1, "1F4");
  SelectAxis(kav, 2);
  EXPECT_EQ(axisdata::CurAxis, 2);
  EXPECT_EQ(Cell(kav, 2, 1), "FA0");
  EXPECT_EQ(kav.PrgGrid->Row(), 1);
  TypeInCell(kav, 3, 3, "99");
  SelectAxis(kav, 0);
  EXPECT_EQ(Cell(kav, 2, 1), "1F4");
  EXPECT_EQ(PointWord(0, 1, kPCMD), 0x1F4);
  EXPECT_EQ(PointWord(2, 2, axisdata::kINP), 0x99);

  // Pages above 0 show extended points, kept apart from the base point words. Each page holds its
  // own typed values across page switches.
  SelectPage(kav, 1);
  EXPECT_EQ(Cell(kav, 1, 1), "2EE0");  // the extended point of page 1
  TypeInCell(kav, 1, 1, "ABC");
  SelectPage(kav, 0);
  EXPECT_EQ(Cell(kav, 1, 1), "320");
  SelectPage(kav, 1);
  EXPECT_EQ(Cell(kav, 1, 1), "ABC");
  // ExtPointIndex takes the page, then the axis, then the point, as the PastedPoints helper below
  // also passes them.
  EXPECT_EQ(axisdata::ExtPointData[axisdata::ExtPointIndex(1, 0, 0)], 0xABC);
}

// A click on another cell commits the open edit to the cell it was typed in. The hidden editor
// then takes the text of the clicked cell, ready for the next opening.
TEST_F(FormKAVTest, AClickOnAnotherCellTakesWhatWasTyped) {
  FormKAV& kav = OpenEditorOffline();
  kav.PrgGrid->SetCurrentCell(2, 1);
  kav.PrgGrid->setFocus();
  QTest::keyClicks(kav.PrgGrid, "C");
  QTest::keyClicks(kav.TextIn, "D");
  QTest::mouseClick(kav.PrgGrid->viewport(), Qt::LeftButton, {}, CellCentre(kav, 5, 3));
  EXPECT_EQ(Cell(kav, 2, 1), "CD");
  EXPECT_FALSE(kav.TextIn->isVisible());
  EXPECT_EQ(kav.TextIn->text(), Cell(kav, 5, 3));  // the box follows the cell clicked
}

// The edit is never committed with Enter. Selecting another axis must still store it: row 3 is
// point 2, and "7" in hexadecimal is 7.
TEST_F(FormKAVTest, AnEditLeftOpenIsStoredWithTheGrid) {
  FormKAV& kav = OpenEditorOffline();
  kav.PrgGrid->SetCurrentCell(3, 1);
  kav.PrgGrid->setFocus();
  QTest::keyClicks(kav.PrgGrid, "7");  // the user then picks another axis, without Enter
  SelectAxis(kav, 1);
  EXPECT_EQ(PointWord(0, 2, kPCMD), 7);
}

// A notation change first stores the grid as the old notation reads it: "10" in decimal is 10,
// shown as "A" in hexadecimal. The headers then follow: the marker letter, and in user units a
// unit after each quantity.
TEST_F(FormKAVTest, ANotationChangeStoresTheGridInTheOldNotationAndHeadersFollow) {
  FormKAV& kav = OpenEditorOffline();
  SetNotation(kav, axisdata::kDecimal);
  EXPECT_EQ(Cell(kav, 0, 14), "d");
  TypeInCell(kav, 1, 1, "10");
  SetNotation(kav, axisdata::kHexadecimal);
  EXPECT_EQ(Cell(kav, 1, 1), "A");
  SetNotation(kav, axisdata::kUserUnits);
  EXPECT_EQ(Cell(kav, 0, 1), "PCMD [mm]");
  EXPECT_EQ(Cell(kav, 0, 14), "u");

  // The unit headers belong to the axis shown: axis 1 made a rotary actuator.
  axisdata::AxisData[1][axisdata::kTypeCodeWord] = 1;
  axisdata::ExpansionWord(axisdata::AxisData[1]) = 4 << 24;
  SelectAxis(kav, 1);
  EXPECT_EQ(Cell(kav, 0, 1), "PCMD [deg]");
  EXPECT_EQ(Cell(kav, 0, 4), "VCMD [deg/sec]");
}

// The drag selects rows 2-3 and columns 1-3. A right press inside that block opens the pop-up menu
// and leaves both the current cell and the selection as they were, so the pop-up's Copy takes the
// whole block.
TEST_F(FormKAVTest, RightButtonInAMultiCellSelectionKeepsItForThePopUp) {
  FormKAV& kav = OpenEditorOffline();
  platform::FlexGrid& grid = *kav.PrgGrid;
  Drag(grid, 2, 1, 3, 3);
  QTest::mousePress(grid.viewport(), Qt::RightButton, {}, CellCentre(kav, 3, 2));
  EXPECT_TRUE(kav.mnuPopUp->isVisible());
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.RowSel(), 3);
  EXPECT_EQ(grid.ColSel(), 3);
  kav.mnuPopCopy->trigger();
  EXPECT_EQ(shell::CopyBuffer.substr(0, 11), "2,2, 1,2, 3");
  kav.mnuPopUp->hide();

  // Outside the selection the click picks the cell under the mouse.
  QTest::mousePress(grid.viewport(), Qt::RightButton, {}, CellCentre(kav, 6, 5));
  EXPECT_EQ(grid.Row(), 6);
  EXPECT_EQ(grid.Col(), 5);
  EXPECT_EQ(grid.RowSel(), 6);
  EXPECT_EQ(grid.ColSel(), 5);
  EXPECT_EQ(kav.StatusPanel2->text(), "5656");
  kav.mnuPopUp->hide();
}

TEST_F(FormKAVTest, CopyAndPasteThroughTheWindow) {
  FormKAV& kav = OpenEditorOffline();
  platform::FlexGrid& grid = *kav.PrgGrid;
  // Paste with nothing copied yet does nothing and shows no message.
  kav.mnuPaste_Click();  // nothing copied yet
  EXPECT_TRUE(ui.messages.empty());

  // The block copied covers rows 2-4 and columns 2-3, the same block whichever way it was dragged.
  Drag(grid, 4, 2, 2, 3);  // dragged upwards: the block still starts at its top row
  kav.ToolbarButtons["copy"]->trigger();
  EXPECT_EQ(shell::CopyBuffer, "2,2, 2,3, 2,0,28,0,28,0,28,");

  // The paste starts at the current cell, row 15 column 2. Of the three copied rows only two fit,
  // so the third is dropped. Row 16 column 3 is overwritten even though it held "1" before.
  grid.SetCurrentCell(15, 2);
  grid.SetTextMatrix(16, 3, "1");
  kav.ToolbarButtons["paste"]->trigger();
  EXPECT_EQ(Cell(kav, 15, 3), "28");
  EXPECT_EQ(Cell(kav, 16, 3), "28");  // the third row falls off the grid
  EXPECT_EQ(kav.TextIn->text(), "0");  // the editor follows the current cell

  // The copied block starts in column 2. Pasting it with column 1 current would put its values
  // under other columns, so it is refused with an exclamation message and the cell keeps "0".
  grid.SetCurrentCell(8, 1);
  kav.mnuPaste->trigger();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "It can't paste, because data type is mismatch");
  EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(Cell(kav, 8, 1), "0");

  // Copied in hexadecimal, pasted in decimal as the value it showed.
  grid.SetCurrentCell(2, 1);
  kav.mnuCopy_Click();
  SetNotation(kav, axisdata::kDecimal);
  grid.SetCurrentCell(9, 1);
  kav.mnuPaste_Click();
  EXPECT_EQ(Cell(kav, 9, 1), "4000");
}

// Points copied in one notation and pasted in the other are the same words: digits-only
// hexadecimal texts are not read as decimals, nor decimals as hexadecimal.
class PastedAcrossNotations : public FormKAVTest,
                              public testing::WithParamInterface<std::pair<int, int>> {};

// Points 4-7, rows 5-8, are copied in one notation and pasted from row 9, onto points 8-11, in the
// other. After the grid is stored, each pasted point must hold its source point's words in every
// compared column.
TEST_P(PastedAcrossNotations, KeepTheirWords) {
  const auto [from, to] = GetParam();
  FormKAV& kav = OpenEditorOffline();
  // In hexadecimal "1E3" is 483. Read as decimal it would be an exponent, so this text tells the
  // two readings apart.
  TypeInCell(kav, 6, 1, "1E3");  // hexadecimal, or a value with an exponent in decimal
  TypeInCell(kav, 7, 3, "80000000");
  SetNotation(kav, static_cast<std::int16_t>(from));
  Select(*kav.PrgGrid, Selecting::ShiftArrows, 5, 1, 8, 13);  // points 4-7, every column
  kav.mnuCopy->trigger();
  SetNotation(kav, static_cast<std::int16_t>(to));
  kav.PrgGrid->SetCurrentCell(9, 1);
  kav.mnuPaste->trigger();
  // Row 10 is point 9, pasted from point 5. It shows 483 or 1E3, depending on the notation pasted
  // into.
  EXPECT_EQ(Cell(kav, 10, 1), to == axisdata::kDecimal ? "483" : "1E3");
  SelectPage(kav, 0);  // stores the grid
  for (int point = 4; point < 8; ++point) {
    for (const int k : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
      EXPECT_EQ(PointWord(0, point + 4, k), PointWord(0, point, k)) << point << ", " << k;
    }
  }
  // Point 5 still holds 0x1E3, so copying never changed the source point.
  EXPECT_EQ(PointWord(0, 5, kPCMD), 0x1E3);
  EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, PastedAcrossNotations,
                         testing::Values(std::pair{axisdata::kHexadecimal, axisdata::kDecimal},
                                         std::pair{axisdata::kDecimal, axisdata::kHexadecimal}),
                         [](const auto& info) {
                           // Each ordered pair of notations is named by its direction for the test
                           // listing.
                           return info.param.first == axisdata::kHexadecimal
                                      ? std::string("HexadecimalIntoDecimal")
                                      : std::string("DecimalIntoHexadecimal");
                         });

// The value is typed on axis 1 and never committed with Enter. Save must still write it, and clear
// the unsaved flags of every axis and of the extended-point file. The status panel then names the
// set's .zel file.
TEST_F(FormKAVTest, SaveWritesTheLastTypedValuesIntoTheEepFiles) {
  FormKAV& kav = OpenEditorOffline(2);
  SelectAxis(kav, 1);
  TypeInCell(kav, 4, 1, "4321");
  axisdata::AxisUnsaved.fill(true);
  axisdata::XepUnsaved = true;
  kav.mnuSave_Click();

  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(axisdata::AxisUnsaved[0]);
  EXPECT_FALSE(axisdata::AxisUnsaved[1]);
  EXPECT_FALSE(axisdata::XepUnsaved);
  EXPECT_EQ(kav.StatusPanel1->text().toStdString(), Path("data/default.zel"));
  // Point 3 is zeroed so the read-back can prove the file holds the typed value. ReadEepFile
  // returns no value when the read succeeds.
  PointWord(1, 3, kPCMD) = 0;
  ASSERT_EQ(axisdata::ReadEepFile(1, Path("data/default1.EEP")), std::nullopt);
  EXPECT_EQ(PointWord(1, 3, kPCMD), 0x4321);
}

TEST_F(FormKAVTest, AFileThatCannotBeWrittenIsToldAndTheOthersAreSaved) {
  FormKAV& kav = OpenEditorOffline(2);
  const std::string locked = Path("data/default0.EEP");
  const std::string before = ReadFile(locked);
  // Axis 0's file is made read-only for its owner, so its write fails while axis 1's write can
  // still succeed.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  TypeInCell(kav, 1, 1, "11");
  SelectAxis(kav, 1);
  TypeInCell(kav, 1, 1, "22");
  axisdata::AxisUnsaved.fill(true);

  kav.mnuSave_Click();

  // One message names the file that could not be written. That file keeps its old content and axis
  // 0 stays marked unsaved, while axis 1 is saved and marked so.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(locked), std::string::npos) << ui.messages[0].text;
  EXPECT_EQ(ReadFile(locked), before);
  EXPECT_TRUE(axisdata::AxisUnsaved[0]);
  EXPECT_FALSE(axisdata::AxisUnsaved[1]);
  ASSERT_EQ(axisdata::ReadEepFile(1, Path("data/default1.EEP")), std::nullopt);
  EXPECT_EQ(PointWord(1, 0, kPCMD), 0x22);
}

// A cancelled Save As dialog, answered with no path, writes nothing. The second dialog is a save
// dialog that asks before overwriting. Axes 0 and 1 get one .EEP file each, and the extended
// points get the .XEP file.
TEST_F(FormKAVTest, SaveAsWritesTheSetUnderTheNewNameAndShowsIt) {
  FormKAV& kav = OpenEditorOffline(2);
  TypeInCell(kav, 1, 1, "77");
  ui.dialogAnswers = {std::nullopt};
  kav.mnuSaveAs_Click();  // cancelled: nothing
  EXPECT_FALSE(std::filesystem::exists(Path("data/other0.EEP")));

  ui.dialogAnswers = {Path("data/other.zel")};
  kav.mnuSaveAs_Click();
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_TRUE(ui.dialogs[1].save);
  EXPECT_TRUE(ui.dialogs[1].confirmOverwrite);
  EXPECT_EQ(ui.dialogs[1].filter, "ZEL files (*.zhel)|*.zel");
  for (const char* name : {"other0.EEP", "other1.EEP", "other.XEP"}) {
    EXPECT_TRUE(std::filesystem::exists(Path(std::string("data/") + name))) << name;
  }
  EXPECT_EQ(axisdata::BaseFileName, Path("data/other"));
  EXPECT_EQ(kav.StatusPanel1->text().toStdString(), Path("data/other.zel"));
  EXPECT_TRUE(ui.messages.empty());

  // Opening it again, the edit since given up, brings back what was saved.
  TypeInCell(kav, 1, 1, "5");
  std::filesystem::remove(Path("data/other1.EEP"));
  shell::CurFileName = Path("data/table.zel");
  shell::DataModified = true;
  ui.dialogAnswers = {Path("data/other.zel")};
  ui.answers = {platform::MsgAnswer::No};
  kav.mnuOpen_Click();
  EXPECT_EQ(PointWord(0, 0, kPCMD), 0x77);
  EXPECT_EQ(Cell(kav, 1, 1), "77");
  EXPECT_EQ(kav.StatusPanel1->text().toStdString(), Path("data/other.zel"));
  // The main window's table keeps its file and its unsaved state: its Save never writes that
  // table over the opened set's, and its close still offers to save it.
  EXPECT_EQ(shell::CurFileName, Path("data/table.zel"));
  EXPECT_TRUE(shell::DataModified);
  // The question, then the missing axis file, which Save creates.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "These files were not found in " + Path("data") +
                                     "; Save will create them: other1.EEP.");
}

// Open over point tables that were not saved: the question the main window's Exit asks, and what
// each answer does.
struct KavOpenCase {
  // One Open case: whether a value was typed first, the answer given to the save question (none
  // when nothing is asked), whether the old set's files were then written, and whether the other
  // set was loaded.
  const char* name;
  bool changed;
  std::optional<platform::MsgAnswer> answer;  // none: nothing is asked
  bool saved, opened;
};
void PrintTo(const KavOpenCase& c, std::ostream* os) { *os << c.name; }

class KavOpenOverChanges : public KavWindowTest, public testing::WithParamInterface<KavOpenCase> {};

// The default set's three files are copied as "other", so opening that set shows the same values
// as before the typed edit.
TEST_P(KavOpenOverChanges, AsksFirstAndDoesWhatTheAnswerSays) {
  namespace fs = std::filesystem;
  const KavOpenCase& c = GetParam();
  FormKAV& kav = OpenEditorOffline(2);
  for (const char* end : {"0.EEP", "1.EEP", ".XEP"}) {
    fs::copy_file(Path(std::string("data/default") + end), Path(std::string("data/other") + end));
  }
  const std::string before = ReadFile(Path("data/default0.EEP"));
  if (c.changed) TypeInCell(kav, 1, 1, "77");  // left in the grid, not yet stored
  ui.dialogAnswers = {Path("data/other.zel")};
  if (c.answer) ui.answers = {*c.answer};

  kav.mnuOpen_Click();

  // The question is asked only when something was typed. It lists the set's three files and offers
  // Yes, No and Cancel.
  ASSERT_EQ(ui.messages.size(), c.answer ? 1u : 0u);
  if (c.answer) {
    EXPECT_EQ(ui.messages[0].text,
              "default0.EEP, default1.EEP, default.XEP: these files have been changed, do you "
              "want to save them?");
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::YesNoCancel);
  }
  EXPECT_EQ(ReadFile(Path("data/default0.EEP")) != before, c.saved);
  EXPECT_EQ(axisdata::BaseFileName, Path(c.opened ? "data/other" : "data/default"));
  // The grid keeps "77" only when Cancel stopped the open. Even then the typed value has been
  // stored into point 0's word and axis 0 is marked unsaved. Every other case shows the opened
  // set's 320.
  EXPECT_EQ(Cell(kav, 1, 1), c.changed && !c.opened ? "77" : "320");
  EXPECT_EQ(PointWord(0, 0, kPCMD), c.changed && !c.opened ? 0x77 : 0x320);
  EXPECT_EQ(axisdata::AxisUnsaved[0], c.changed && !c.opened);
}

// Yes writes the old set and then opens. No opens without writing. Cancel writes nothing and keeps
// the current set.
INSTANTIATE_TEST_SUITE_P(
    Answers, KavOpenOverChanges,
    testing::Values(KavOpenCase{"NothingChanged", false, std::nullopt, false, true},
                    KavOpenCase{"YesSavesThenOpens", true, platform::MsgAnswer::Yes, true, true},
                    KavOpenCase{"NoOpens", true, platform::MsgAnswer::No, false, true},
                    KavOpenCase{"CancelKeepsAll", true, platform::MsgAnswer::Cancel, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// After a Save As here and Exit, the main window names the new set's .zel file, and its own Save
// writes that file.
TEST_F(FormKAVTest, AfterASaveAsHereTheMainWindowNamesTheFileItsSaveWrites) {
  FormKAV& kav = OpenEditorOffline(2);
  ui.dialogAnswers = {Path("data/renamed.zel")};
  kav.mnuSaveAs_Click();
  kav.mnuClose_Click();
  EXPECT_EQ(Main().StatusPanel1->text().toStdString(), Path("data/renamed.zel"));
  ASSERT_TRUE(Main().mnuSave_Click());
  EXPECT_TRUE(std::filesystem::exists(Path("data/renamed.zel")));
}

// A Save As into a folder that does not exist writes nothing. Its one message lists the files, and
// both the main window's file name and the set's base name stay as they were.
TEST_F(FormKAVTest, ASaveAsThatWritesNothingKeepsThePreviousName) {
  FormKAV& kav = OpenEditorOffline(2);
  const std::string zel = shell::CurFileName, base = axisdata::BaseFileName;
  ui.dialogAnswers = {Path("no/such/folder/x.zel")};
  kav.mnuSaveAs_Click();
  ASSERT_EQ(ui.messages.size(), 1u);  // every file told, in one message
  EXPECT_NE(ui.messages[0].text.find(Path("no/such/folder/x1.EEP")), std::string::npos);
  EXPECT_EQ(shell::CurFileName, zel);
  EXPECT_EQ(axisdata::BaseFileName, base);
  EXPECT_EQ(kav.StatusPanel1->text().toStdString(), base + ".zel");  // the set Save writes

  // Save still writes under the last good base name, and adds no further message.
  kav.mnuSave_Click();  // aims where the last good name did
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(base + "0.EEP"));
}

// A base name with no files yet stands for "Create New". The editor opens on the default set's
// values without any message, and Save creates all three files.
TEST_F(FormKAVTest, ANewDataSetStartsAsACopyOfTheDefaultSet) {
  StartMain(2, 0);
  axisdata::BaseFileName = Path("data/new");  // "Create New": no file of the set exists yet
  FormKAV& kav = PositionSetting();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Cell(kav, 1, 1), "320");
  kav.mnuSave_Click();
  for (const char* name : {"new0.EEP", "new1.EEP", "new.XEP"}) {
    EXPECT_TRUE(std::filesystem::exists(Path(std::string("data/") + name))) << name;
  }
  EXPECT_TRUE(ui.messages.empty());
}

// After the main window's Save As, which writes only its own table, the renamed set has no point
// files. Reopening the editor keeps the values already in memory rather than loading anything. The
// missing files are told once, in one message, and Save creates them without a second message.
TEST_F(FormKAVTest, AMissingSetNeverReplacesTheRunsPointDataAndIsToldOnce) {
  StartMain(2, 0);
  axisdata::BaseFileName = Path("data/new");
  FormKAV& kav = PositionSetting();
  TypeInCell(kav, 1, 1, "4321");
  kav.mnuSave_Click();  // new0.EEP ...
  kav.mnuClose_Click();
  ui.dialogAnswers = {Path("data/foo.zel")};
  ASSERT_TRUE(Main().mnuSaveAs_Click());  // the synchronous table only
  ASSERT_TRUE(ui.messages.empty());

  PositionSetting();
  EXPECT_EQ(Cell(kav, 1, 1), "4321");
  EXPECT_EQ(PointWord(0, 0, kPCMD), 0x4321);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "These files were not found in " + Path("data") +
                                     "; Save will create them: foo0.EEP, foo1.EEP, foo.XEP.");
  kav.mnuSave_Click();
  EXPECT_EQ(ui.messages.size(), 1u);
  // The word is zeroed so the read-back of foo0.EEP must restore 0x4321 from the file itself.
  PointWord(0, 0, kPCMD) = 0;
  ASSERT_EQ(axisdata::ReadEepFile(0, Path("data/foo0.EEP")), std::nullopt);
  EXPECT_EQ(PointWord(0, 0, kPCMD), 0x4321);
}

// Each step ends with the panel naming the set whose files that Save writes.
TEST_F(FormKAVTest, StatusPanelNamesTheSetSaveWrites) {
  StartMain(2, 0);
  axisdata::BaseFileName = Path("data/new");
  FormKAV& kav = PositionSetting();
  const auto panel = [&kav] { return kav.StatusPanel1->text().toStdString(); };
  // Save writes the set named, and no other.
  const auto savesInto = [&](const std::string& named, const std::string& notInto) {
    std::filesystem::remove(Path("data/" + named + "0.EEP"));
    kav.mnuSave_Click();
    EXPECT_TRUE(std::filesystem::exists(Path("data/" + named + "0.EEP"))) << named;
    EXPECT_FALSE(std::filesystem::exists(Path("data/" + notInto + "0.EEP"))) << notInto;
    EXPECT_EQ(panel(), Path("data/" + named + ".zel"));
  };
  EXPECT_EQ(panel(), Path("data/new.zel"));

  // Opening a set here changes the editor's set, while the main window keeps new.zel.
  ui.dialogAnswers = {Path("data/default.zel")};  // the main window keeps new.zel
  kav.mnuOpen_Click();
  EXPECT_EQ(panel(), Path("data/default.zel"));
  savesInto("default", "new");

  // Closing and reopening the editor keeps the set opened here, not the main window's new.zel.
  kav.mnuClose_Click();
  PositionSetting();
  EXPECT_EQ(panel(), Path("data/default.zel"));
  savesInto("default", "new");

  // A failed Save As leaves the panel and Save aimed at the previous set. The one message comes
  // from that failure.
  ui.dialogAnswers = {Path("no/such/folder/x.zel")};  // refused: nothing written there
  kav.mnuSaveAs_Click();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(panel(), Path("data/default.zel"));
  savesInto("default", "new");

  ui.dialogAnswers = {Path("data/other.zel")};
  kav.mnuSaveAs_Click();
  EXPECT_EQ(panel(), Path("data/other.zel"));
  savesInto("other", "new");
  EXPECT_EQ(ui.messages.size(), 1u);
}

// Exit hides the editor and shows the main window again. The close box does the same and leaves
// the form loaded, so the next opening reuses it.
TEST_F(FormKAVTest, ExitAndTheCloseBoxHandBackToTheMainWindow) {
  FormKAV& kav = OpenEditorOffline();
  kav.mnuClose->trigger();
  EXPECT_FALSE(kav.isVisible());
  EXPECT_TRUE(Main().isVisible());

  PositionSetting();
  kav.close();
  EXPECT_TRUE(Forms::IsLoaded(FormId::KAV));
  EXPECT_FALSE(kav.isVisible());
  EXPECT_TRUE(Main().isVisible());
}

// Axis 2's value is saved so its file differs from axis 0's. Then the page and notation are
// changed before closing.
TEST_F(FormKAVTest, ASecondOpeningStartsOnAxisZeroPageZeroInHexadecimal) {
  FormKAV& kav = OpenEditorOffline();
  SelectAxis(kav, 2);
  TypeInCell(kav, 1, 1, "2222");
  kav.mnuSave_Click();  // axis 2's file now differs from axis 0's
  SelectPage(kav, 3);
  SetNotation(kav, axisdata::kUserUnits);
  kav.mnuClose_Click();

  // Reopening starts again on axis 0, page 0 and hexadecimal. Axis 0's point shows its own file's
  // 800, and axis 2 keeps the saved 0x2222.
  PositionSetting();
  EXPECT_EQ(axisdata::CurAxis, 0);
  EXPECT_EQ(axisdata::CurPage, 0);
  EXPECT_EQ(axisdata::DispMode, axisdata::kHexadecimal);
  EXPECT_EQ(kav.ComboAxis->currentIndex(), 0);
  EXPECT_EQ(kav.ComboPage->currentIndex(), 0);
  EXPECT_EQ(kav.ComboHex->currentIndex(), 0);
  EXPECT_EQ(Cell(kav, 0, 14), "h");
  EXPECT_EQ(Cell(kav, 0, 1), "PCMD [count]");
  EXPECT_EQ(Cell(kav, 1, 1), "320");  // axis 0's own point, from its file
  EXPECT_EQ(PointWord(0, 0, kPCMD), 800);
  EXPECT_EQ(PointWord(2, 0, kPCMD), 0x2222);
}

// Parameter setting opens its modal window on the axis the editor shows. The scripted modal hook
// reads that axis back as the window is shown.
TEST_F(FormKAVTest, ParameterSettingShowsTheShownAxisModal) {
  FormKAV& kav = OpenEditorOffline();
  SelectAxis(kav, 3);
  std::int16_t shownAxis = -1;
  ui.onShowModal = [&shownAxis](platform::ModalWindow& window) {
    shownAxis = dynamic_cast<FormComEdit&>(window).AxNum();
  };
  kav.mnuPrmEdit->trigger();
  EXPECT_EQ(shownAxis, 3);
}

// Easy Edit opens the point of the current row, row 3 being point 2, even with column 6 current.
// It shows the position still typed in the grid, not yet stored. Afterwards the current cell goes
// back to column 1 of the same row, and the grid keeps the typed value.
TEST_F(FormKAVTest, EasyEditOnRowThreeOpensPointTwoWithTheTypedValues) {
  FormKAV& kav = OpenEditorOffline();
  SetNotation(kav, axisdata::kDecimal);
  TypeInCell(kav, 3, 1, "1234");  // typed, not yet stored
  kav.PrgGrid->SetCurrentCell(3, 6);
  std::int16_t shownPoint = -1;
  QString shownPosition;
  ui.onShowModal = [&](platform::ModalWindow& window) {
    auto& editor = dynamic_cast<FormPosEdit&>(window);
    shownPoint = editor.PointNum();
    shownPosition = editor.Text2[0]->text().trimmed();
  };
  kav.mnuQUIRN_Click();
  EXPECT_EQ(shownPoint, 2);
  EXPECT_EQ(shownPosition, "1234");
  EXPECT_EQ(kav.PrgGrid->Row(), 3);  // back on the point, in its first column
  EXPECT_EQ(kav.PrgGrid->Col(), 1);
  EXPECT_EQ(Cell(kav, 3, 1), "1234");
}

// Row 0 is the header row and holds no point, so Easy Edit opens no window and leaves the current
// row alone.
TEST_F(FormKAVTest, EasyEditOnTheHeaderRowDoesNothing) {
  FormKAV& kav = OpenEditorOffline();
  kav.PrgGrid->SetCurrentCell(0, 0);
  kav.mnuQUIRN_Click();
  EXPECT_TRUE(ui.modalWindows.empty());
  EXPECT_EQ(kav.PrgGrid->Row(), 0);
}

TEST_F(FormKAVTest, HelpOpensTheProgramsHelpFile) {
  FormKAV& kav = OpenEditorOffline();
  kav.ShowKavHelp();
  ASSERT_EQ(ui.documents.size(), 1u);
  EXPECT_EQ(ui.documents[0], Path("RAZEZOR.HLP"));
}

// 99999 is more than 16 bits can hold (at most 65535), so storing page 1 on the way back to page 0
// refuses it. The message names the point and the column by its header, in the same form as on
// page 0.
TEST_F(FormKAVTest, ARefusedCellIsNamedByItsColumnOnEveryPage) {
  FormKAV& kav = OpenEditorOffline();
  SetNotation(kav, axisdata::kDecimal);
  SelectPage(kav, 1);
  TypeInCell(kav, 1, 4, "99999");  // beyond the speed's 16 bits
  SelectPage(kav, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Point 0, VCMD [0.2r/min]: \"99999\""), std::string::npos)
      << ui.messages[0].text;
}

// In user units the cell shows "0.306". Committing it unchanged with Enter must not write a
// rounded value back.
TEST_F(FormKAVTest, TheEditorShowsTheWholeTextAndAnUntouchedOneSavesItUnchanged) {
  FormKAV& kav = OpenEditorOffline(1);
  QWidget* body = kav.PrgGrid->viewport();
  const auto axis = axisdata::AxisData[0];
  const auto extPoints = axisdata::ExtPointData;

  SetNotation(kav, axisdata::kUserUnits);
  kav.PrgGrid->SetCurrentCell(1, 5);
  kav.PrgGrid->setFocus();
  QTest::keyClick(kav.PrgGrid, Qt::Key_Return);
  EXPECT_EQ(kav.TextIn->text(), "0.306");  // longer than the four characters one may type
  QTest::keyClick(kav.TextIn, Qt::Key_Return);

  SetNotation(kav, axisdata::kHexadecimal);
  // Column 8 of row 2 is point 1's PLG0 word. It is the only word this test is meant to change.
  TypeInCell(kav, 2, 8, "3");  // typing in a one-character column
  QTest::mouseDClick(body, Qt::LeftButton, {}, CellCentre(kav, 2, 1));
  EXPECT_EQ(kav.TextIn->text(), "FA0");
  // A click into the open editor and then a page switch store the untouched "FA0". Page 1's cell
  // is then opened by two clicks and left as it is.
  QTest::mouseClick(kav.TextIn, Qt::LeftButton);
  SelectPage(kav, 1);
  QTest::mouseClick(body, Qt::LeftButton, {}, CellCentre(kav, 1, 1));
  QTest::mouseClick(body, Qt::LeftButton, {}, CellCentre(kav, 1, 1));
  EXPECT_EQ(kav.TextIn->text(), "2EE0");
  kav.mnuSave_Click();

  ASSERT_EQ(axisdata::ReadEepFile(0, Path("data/default0.EEP")), std::nullopt);
  ASSERT_EQ(axisdata::ReadXepFile(Path("data/default.XEP")), std::nullopt);
  // The files are read back over memory. Point 1's PLG0 must be 3, and every other base and
  // extended word must match what was there before.
  auto typed = axis;
  axisdata::PointValue(typed, 1)[axisdata::kPLG0] = 3;
  EXPECT_EQ(axisdata::AxisData[0], typed);
  EXPECT_EQ(axisdata::ExtPointData, extPoints);
}

class EditorUntouched : public KavWindowTest, public testing::WithParamInterface<std::int16_t> {};

// Every way of opening and closing the editor without typing, on every cell of a page.
TEST_P(EditorUntouched, LeavesEveryCellAndWord) {
  FormKAV& kav = OpenEditorOffline(1);
  SetNotation(kav, GetParam());
  platform::FlexGrid& grid = *kav.PrgGrid;
  QWidget* body = grid.viewport();
  for (const int page : {0, 1}) {
    SelectPage(kav, page);
    const auto axis = axisdata::AxisData[0];
    const auto extPoints = axisdata::ExtPointData;
    for (int row = 1; row <= 16; ++row) {
      for (int col = 1; col <= 13; ++col) {
        const QString shown = Cell(kav, row, col);
        // The model leaves out the header row and column, so grid row r and column c are model
        // index (r-1, c-1). The cell is scrolled into view so that CellCentre hits it.
        const auto openCell = [&] {
          grid.SetCurrentCell(row, col);
          grid.scrollTo(grid.model()->index(row - 1, col - 1));
          grid.setFocus();
        };
        openCell();  // Enter opens the editor, Enter closes it
        QTest::keyClick(&grid, Qt::Key_Return);
        EXPECT_EQ(kav.TextIn->text(), shown);
        QTest::keyClick(kav.TextIn, Qt::Key_Return);
        openCell();  // a double click opens it, a click into it takes its text
        QTest::mouseDClick(body, Qt::LeftButton, {}, CellCentre(kav, row, col));
        EXPECT_EQ(kav.TextIn->text(), shown);
        QTest::mouseClick(kav.TextIn, Qt::LeftButton);
        QTest::mouseClick(body, Qt::LeftButton, {}, CellCentre(kav, row, col));  // a second click
        QTest::keyClick(kav.TextIn, Qt::Key_Escape);
        // The editor is left open while the page list is selected again. The page list stores the
        // grid with the editor's untouched text.
        openCell();  // left open while the page list stores the grid
        QTest::keyClick(&grid, Qt::Key_Return);
        SelectPage(kav, page);
        EXPECT_EQ(Cell(kav, row, col), shown) << row << ", " << col;
      }
    }
    EXPECT_EQ(axisdata::AxisData[0], axis) << "page " << page;
    EXPECT_EQ(axisdata::ExtPointData, extPoints) << "page " << page;
  }
  EXPECT_TRUE(ui.messages.empty());
}

// Indexes the names by the notation value, so kHexadecimal, kDecimal and kUserUnits must be 0, 1
// and 2 in this order.
std::string NotationName(const testing::TestParamInfo<std::int16_t>& info) {
  const char* const names[] = {"Hexadecimal", "Decimal", "UserUnits"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Notations, EditorUntouched,
                         testing::Values(axisdata::kHexadecimal, axisdata::kDecimal,
                                         axisdata::kUserUnits),
                         NotationName);

// One notation, and the VCMD and ACMD words expected when points 0-2 of axis 1 are pasted onto
// points 8-10 of axis 3.
struct PasteCase {
  const char* name;
  std::int16_t notation;
  std::int32_t acrossAxes[3][2];  // VCMD and ACMD that points 0-2 of axis 1 give pasted on
                                  // points 8-10 of axis 3
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

// Axes 1 and 3 with a 2 mm lead, axis 2 with 0.2 mm, at 800 pulses a turn: user units show
// their positions, speeds and accelerations rounded.
class PastedPoints : public KavWindowTest, public testing::WithParamInterface<PasteCase> {
 protected:
  // The VCMD and ACMD of points 0-2 on each axis, also used for the speed word of their extended
  // points.
  static constexpr std::int32_t kSpeeds[3] = {7, 13, 101};

  // Gives axes 1 and 3 type code 0x0A and axis 2 type code 0x17, each with expansion 1 << 24.
  // Points 0-2 get distinct positions (1001, 1038, 1075), INP words and speeds. Each extended
  // point's position word sits at its index, with its speed word right after it.
  static void SetUpAxes() {
    for (const int axis : {1, 2, 3}) {
      axisdata::AxisWords& words = axisdata::AxisData[axis];
      words[axisdata::kTypeCodeWord] = axis == 2 ? 0x17 : 0x0A;
      axisdata::ExpansionWord(words) = 1 << 24;
      for (int p = 0; p < 3; ++p) {
        const auto point = axisdata::PointValue(words, p);
        point[kPCMD] = 1001 + 37 * p;
        point[axisdata::kINP] = 101 + p;
        point[axisdata::kVCMD] = point[axisdata::kACMD] = kSpeeds[p];
        const std::int16_t i = axisdata::ExtPointIndex(1, static_cast<std::int16_t>(axis),
                                                       static_cast<std::int16_t>(p));
        axisdata::ExtPointData[i] = 2001 + 37 * p;
        axisdata::ExtPointData[i + 1] = kSpeeds[p];
      }
    }
  }

  // The words behind columns 1-5 of the point on the page.
  static std::vector<std::int32_t> Words(int axis, int page, int point) {
    const auto base = axisdata::PointValue(axisdata::AxisData[axis], point);
    std::vector<std::int32_t> words{base[kPCMD], base[axisdata::kFLGP], base[axisdata::kINP],
                                    base[axisdata::kVCMD], base[axisdata::kACMD]};
    if (page >= 1) {
      const std::int16_t i = axisdata::ExtPointIndex(static_cast<std::int16_t>(page),
                                                     static_cast<std::int16_t>(axis),
                                                     static_cast<std::int16_t>(point));
      words[0] = axisdata::ExtPointData[i];
      words[3] = axisdata::ExtPointData[i + 1];
    }
    return words;
  }
};

// Within each axis, points 0-2 are copied in every page and pasted onto points 8-10. Their words
// must come out equal on both pages, so the text shown and read back loses nothing inside one
// axis.
TEST_P(PastedPoints, GetTheCopiedWordsWithinTheAxis) {
  const PasteCase& c = GetParam();
  FormKAV& kav = OpenEditorOffline(4);
  platform::FlexGrid& grid = *kav.PrgGrid;
  SetUpAxes();
  SetNotation(kav, c.notation);
  for (const int axis : {1, 2}) {
    SelectAxis(kav, axis);
    for (const int page : {0, 1}) {
      SelectPage(kav, page);
      Drag(grid, 1, 1, 3, 5);
      kav.mnuCopy->trigger();
      grid.SetCurrentCell(9, 1);
      kav.mnuPaste->trigger();
    }
    SelectPage(kav, 0);  // stores page 1
    for (const int page : {0, 1}) {
      for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(Words(axis, page, p + 8), Words(axis, page, p))
            << "axis " << axis << ", page " << page << ", point " << p;
      }
    }
  }

  // On another axis the texts are values in its units, even where they are the same units.
  SelectAxis(kav, 1);
  Drag(grid, 1, 4, 3, 5);
  kav.mnuPopCopy->trigger();
  SelectAxis(kav, 3);
  grid.SetCurrentCell(9, 4);
  kav.mnuPopPaste->trigger();
  SelectAxis(kav, 0);
  // In hexadecimal and decimal the pasted words are the copied ones. In user units the text is
  // read back in axis 3's units, so the words come out as the case lists them.
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(PointWord(3, p + 8, axisdata::kVCMD), c.acrossAxes[p][0]) << "point " << p + 8;
    EXPECT_EQ(PointWord(3, p + 8, axisdata::kACMD), c.acrossAxes[p][1]) << "point " << p + 8;
  }
  EXPECT_TRUE(ui.messages.empty());
}

// The user-unit words differ from the copied 7, 13 and 101 because user units show speeds and
// accelerations rounded.
INSTANTIATE_TEST_SUITE_P(
    Notations, PastedPoints,
    testing::Values(
        PasteCase{"Hexadecimal", axisdata::kHexadecimal, {{7, 7}, {13, 13}, {101, 101}}},
        PasteCase{"Decimal", axisdata::kDecimal, {{7, 7}, {13, 13}, {101, 101}}},
        PasteCase{"UserUnits", axisdata::kUserUnits, {{8, 6}, {14, 12}, {100, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One way of selecting, with the cell where the selection begins and the cell where it ends, and
// the status panel text expected.
struct SelectionCase {
  const char* name;
  Selecting way;
  int row, col;      // where the selection begins
  int toRow, toCol;  // where it ends
  const char* status;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class CurrentCell : public KavWindowTest, public testing::WithParamInterface<SelectionCase> {
 protected:
  // The class's own static Select hides the base class's Select, so the base version must be named
  // with its class.
  static void Select(FormKAV& kav, const SelectionCase& c) {
    ShellTest::Select(*kav.PrgGrid, c.way, c.row, c.col, c.toRow, c.toCol);
  }
};

// Paste, Easy Edit, typing and a plain arrow all act from where the selection began.
TEST_P(CurrentCell, StaysWhereTheSelectionBegan) {
  const SelectionCase& c = GetParam();
  FormKAV& kav = OpenEditorOffline(1);
  platform::FlexGrid& grid = *kav.PrgGrid;
  grid.setFocus();
  Select(kav, c);
  EXPECT_EQ(grid.Row(), c.row);
  EXPECT_EQ(grid.Col(), c.col);
  EXPECT_EQ(grid.RowSel(), c.toRow);
  EXPECT_EQ(grid.ColSel(), c.toCol);
  EXPECT_EQ(kav.StatusPanel2->text(), c.status);
  EXPECT_FALSE(kav.TextIn->isVisible());

  const QString above = Cell(kav, c.row - 1, 1), below = Cell(kav, c.row + 2, 1);
  // A buffer of two rows in column 1, with values 111 and 222. Paste must write them from the
  // current row down and leave the rows above and below unchanged.
  shell::CopyBuffer = "2,1, 1,2, 1,111,222,";  // PCMD of points 0 and 1
  kav.mnuPaste_Click();
  EXPECT_EQ(Cell(kav, c.row - 1, 1), above);
  EXPECT_EQ(Cell(kav, c.row, 1), "111");
  EXPECT_EQ(Cell(kav, c.row + 1, 1), "222");
  EXPECT_EQ(Cell(kav, c.row + 2, 1), below);

  std::int16_t shownPoint = -1;
  ui.onShowModal = [&shownPoint](platform::ModalWindow& window) {
    shownPoint = dynamic_cast<FormPosEdit&>(window).PointNum();
  };
  kav.mnuQUIRN_Click();
  // Easy Edit opens the current row's point, one less than the row number.
  EXPECT_EQ(shownPoint, c.row - 1);

  Select(kav, c);
  QTest::keyClicks(&grid, "7");
  // visualRect is in viewport coordinates. It is shifted by the viewport's position within the
  // grid and then mapped into the central widget, where the editor is placed over the current
  // cell.
  const QRect cell = grid.visualRect(grid.model()->index(c.row - 1, c.col - 1));
  EXPECT_EQ(kav.TextIn->geometry().topLeft(),
            grid.mapTo(kav.centralWidget(), cell.translated(grid.viewport()->pos()).topLeft()));
  QTest::keyClick(kav.TextIn, Qt::Key_Return);
  EXPECT_EQ(Cell(kav, c.row, c.col), "7");
  // Enter writes only the current cell, so the selection's end holds "7" only when the selection
  // is a single cell.
  EXPECT_EQ(Cell(kav, c.toRow, c.toCol) == "7", c.toRow == c.row && c.toCol == c.col);

  // A plain arrow moves from the current cell, not from the selection's end, and collapses the
  // selection onto the new cell.
  Select(kav, c);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.Row(), c.row + 1);
  EXPECT_EQ(grid.RowSel(), c.row + 1);
  EXPECT_EQ(grid.ColSel(), c.col);
}

// Each way selects both downwards and upwards. The status text puts the current column and row
// before the end column and row, so the upward cases list row 10 first.
INSTANTIATE_TEST_SUITE_P(
    Ways, CurrentCell,
    testing::Values(SelectionCase{"DragDown", Selecting::Drag, 9, 1, 10, 1, "19110"},
                    SelectionCase{"DragUp", Selecting::Drag, 10, 1, 9, 1, "11019"},
                    SelectionCase{"DragAcrossColumns", Selecting::Drag, 5, 1, 6, 2, "1526"},
                    SelectionCase{"ShiftClickDown", Selecting::ShiftClick, 9, 1, 10, 1, "19110"},
                    SelectionCase{"ShiftClickUp", Selecting::ShiftClick, 10, 1, 9, 1, "11019"},
                    SelectionCase{"ShiftArrowsDown", Selecting::ShiftArrows, 9, 1, 10, 1, "19110"},
                    SelectionCase{"ShiftArrowsUp", Selecting::ShiftArrows, 10, 1, 9, 1, "11019"},
                    SelectionCase{"ShiftArrowsAcross", Selecting::ShiftArrows, 5, 1, 6, 2, "1526"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The current cell before Ctrl+A, and the corner the selection is expected to end on.
struct SelectAllCase {
  const char* name;
  int row, col;      // the current cell
  int toRow, toCol;  // where the selection ends
  const char* status;
};

void PrintTo(const SelectAllCase& c, std::ostream* os) { *os << c.name; }

class SelectAll : public KavWindowTest, public testing::WithParamInterface<SelectAllCase> {};

}  // namespace

// Ctrl+A selects every value cell, the marker column not; typing, Paste and Easy Edit act on the
// current cell, which stays where it was, and Copy and the right button take the whole block.
TEST_P(SelectAll, KeepsTheCurrentCellAndSelectsTheValues) {
  const SelectAllCase& c = GetParam();
  FormKAV& kav = OpenEditorOffline(1);
  platform::FlexGrid& grid = *kav.PrgGrid;
  grid.setFocus();
  Select(grid, Selecting::SelectAll, c.row, c.col, c.toRow, c.toCol);
  EXPECT_EQ(grid.Row(), c.row);
  EXPECT_EQ(grid.Col(), c.col);
  EXPECT_EQ(grid.RowSel(), c.toRow);
  EXPECT_EQ(grid.ColSel(), c.toCol);
  EXPECT_EQ(kav.StatusPanel2->text(), c.status);
  EXPECT_FALSE(kav.TextIn->isVisible());
  // Model column kMarkerColumn - 1 is the marker column, left unselected. Every value column from
  // 0 to kMarkerColumn - 2 is selected on every base point.
  for (int row = 1; row <= axisdata::kBasePoints; ++row) {
    EXPECT_TRUE(grid.item(row - 1, 0)->isSelected()) << row;
    EXPECT_TRUE(grid.item(row - 1, editors::kMarkerColumn - 2)->isSelected()) << row;
    EXPECT_FALSE(grid.item(row - 1, editors::kMarkerColumn - 1)->isSelected()) << row;
  }

  kav.mnuCopy_Click();
  // The copy covers all sixteen points and thirteen value columns, whichever corner was current.
  EXPECT_EQ(shell::CopyBuffer.substr(0, 14), "2,1, 1,16, 13,");
  // A right press inside the full selection opens the pop-up and keeps the current cell and the
  // selection.
  QTest::mousePress(grid.viewport(), Qt::RightButton, {}, CellCentre(kav, 16, 1));
  EXPECT_TRUE(kav.mnuPopUp->isVisible());
  kav.mnuPopUp->hide();
  EXPECT_EQ(grid.Row(), c.row);
  EXPECT_TRUE(grid.item(0, 0)->isSelected());

  const QString corner = Cell(kav, c.toRow, c.toCol);
  // One value for the current cell's own column, so the paste lands on the current cell with no
  // mismatch message, and the opposite corner stays as it was.
  shell::CopyBuffer = "2,1, " + std::to_string(c.col) + ",1, 1,9,";
  kav.mnuPaste_Click();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Cell(kav, c.row, c.col), "9");
  EXPECT_EQ(Cell(kav, c.toRow, c.toCol), corner);

  std::int16_t shownPoint = -1;
  ui.onShowModal = [&shownPoint](platform::ModalWindow& window) {
    shownPoint = dynamic_cast<FormPosEdit&>(window).PointNum();
  };
  kav.mnuQUIRN_Click();
  EXPECT_EQ(shownPoint, c.row - 1);

  Select(grid, Selecting::SelectAll, c.row, c.col, c.toRow, c.toCol);
  QTest::keyClicks(&grid, "7");
  const QRect cell = grid.visualRect(grid.model()->index(c.row - 1, c.col - 1));
  EXPECT_EQ(kav.TextIn->geometry().topLeft(),
            grid.mapTo(kav.centralWidget(), cell.translated(grid.viewport()->pos()).topLeft()));
  QTest::keyClick(kav.TextIn, Qt::Key_Return);
  EXPECT_EQ(Cell(kav, c.row, c.col), "7");
  EXPECT_EQ(Cell(kav, c.toRow, c.toCol), corner);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, SelectAll,
    testing::Values(SelectAllCase{"FromTheTopLeft", 1, 1, 16, 13, "111316"},
                    SelectAllCase{"FromTheBottomRight", 16, 13, 1, 1, "131611"},
                    SelectAllCase{"FromInside", 5, 3, 16, 13, "351316"}),
    [](const auto& info) { return std::string(info.param.name); });

// One language and shown axis, the user-unit headers expected for columns 1 and 5, a grid font
// size, and optionally the desktop font.
struct HeaderCase {
  const char* name;
  std::int16_t language;
  std::int32_t typeCode;  // of the shown axis: 0 a pulse motor, 1 with expansion 4 a rotary one
  std::int32_t expansion;
  const char* units;  // the shown axis's headers in user units: position and acceleration
  int fontSize = shell::kStartGridFont.size;  // larger: lines taller than the layout's row
  // The desktop's font; the grid takes its face where the language names none.
  std::optional<HeaderFont> applicationFont = std::nullopt;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class GridHeaders : public KavWindowTest, public testing::WithParamInterface<HeaderCase> {
 protected:
  // Whether the header text of the column reads whole in a section that wide and as high as the
  // header row: inside the room the style leaves it, wrapped as the header draws it.
  static bool ReadsWhole(const platform::FlexGrid& grid, int col, int width) {
    // The corner, column 0, is measured as one centred line across the whole width and header
    // height.
    const QHeaderView& header = *grid.horizontalHeader();
    QRect room(0, 0, width, header.height());
    int flags = Qt::AlignCenter;  // the corner's one line
    if (col > 0) {
      // A value column's room is the label rectangle the style leaves inside the section, and its
      // text uses the header item's own alignment flags.
      QStyleOptionHeader option;
      option.initFrom(&header);
      option.rect = room;
      room = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
      flags = grid.horizontalHeaderItem(col - 1)->textAlignment();
    }
    const QString text = grid.TextMatrix(0, col);
    // The text reads whole only when the rectangle it needs, laid out in that room with those
    // flags, lies entirely inside the room.
    return room.contains(QFontMetrics(header.font()).boundingRect(room, flags, text));
  }
};

TEST_P(GridHeaders, ReadWholeInEveryNotation) {
  const HeaderCase& c = GetParam();
  const ApplicationFont desktop(c.applicationFont ? FontOf(*c.applicationFont)
                                                  : QApplication::font());
  // The grid takes the font face the language setup names, at the case's size. The UI texts are
  // loaded before the window opens, so its headers are built in that language.
  const shell::LanguageSetup setup = shell::LanguageSetupFor(c.language);
  shell::UiLanguage = c.language;
  shell::GridFont.face = setup.faceName;
  shell::GridFont.size = c.fontSize;
  resources::LoadUiText(*setup.textBase);
  FormKAV& kav = OpenEditorOffline(2);
  axisdata::AxisData[1][axisdata::kTypeCodeWord] = c.typeCode;
  axisdata::ExpansionWord(axisdata::AxisData[1]) = c.expansion;
  SelectAxis(kav, 1);
  const platform::FlexGrid& grid = *kav.PrgGrid;
  EXPECT_EQ(grid.TextMatrix(0, 0).toStdString(), resources::Text(resources::Txt::Point));
  // Twips are converted to pixels to compare with the layout's own header height and column
  // widths.
  const int layoutHeight = editors::kHeaderRowTwips / platform::kTwipsPerPixel;
  for (const std::int16_t notation :
       {axisdata::kHexadecimal, axisdata::kDecimal, axisdata::kUserUnits}) {
    SetNotation(kav, notation);
    EXPECT_GE(grid.horizontalHeader()->height(), layoutHeight);
    // Every column up to, but not including, the marker column must read whole. It must be at
    // least its layout width. If it was widened, a section one pixel narrower must no longer fit,
    // so the widening is never more than the text needs.
    for (int col = 0; col < editors::kMarkerColumn; ++col) {
      const std::string header = grid.TextMatrix(0, col).toStdString();
      const int width = col == 0 ? grid.verticalHeader()->width() : grid.columnWidth(col - 1);
      const int layoutWidth = editors::KavColumnWidthTwips(col) / platform::kTwipsPerPixel;
      EXPECT_TRUE(ReadsWhole(grid, col, width)) << header << " in " << width << " pixels";
      // Widened only as far as the text needs.
      EXPECT_GE(width, layoutWidth) << header;
      if (width > layoutWidth) {
        EXPECT_FALSE(ReadsWhole(grid, col, width - 1)) << header;
      }
    }
    // The marker column always has zero width, so it is never shown.
    EXPECT_EQ(grid.ColWidthTwips(editors::kMarkerColumn), 0);
  }
  // Checked after the loop, with user units the last notation set: the position and acceleration
  // headers name the shown axis's units.
  EXPECT_EQ(grid.TextMatrix(0, 1) + " " + grid.TextMatrix(0, 5), c.units);
}

constexpr const char* kMillimetres = "PCMD [mm] ACMD [G]";
constexpr const char* kDegrees = "PCMD [deg] ACMD [r/min/ms]";
constexpr const char* kPulses = "PCMD [pulse] ACMD [r/min/ms]";
constexpr std::int32_t kRotary = 4 << 24;  // the expansion byte of a rotary actuator

// Type code 0x0A gives millimetres, type code 1 with the rotary expansion gives degrees, and 0
// gives pulses, in each of the three languages. The font cases check headers at larger sizes and
// with a CJK face.
INSTANTIATE_TEST_SUITE_P(
    LanguagesAndAxes, GridHeaders,
    testing::Values(HeaderCase{"EnglishLinear", platform::kLangEnglish, 0x0A, 0, kMillimetres},
                    HeaderCase{"EnglishRotary", platform::kLangEnglish, 1, kRotary, kDegrees},
                    HeaderCase{"EnglishPulseMotor", platform::kLangEnglish, 0, 0, kPulses},
                    HeaderCase{"JapaneseLinear", platform::kLangJapanese, 0x0A, 0, kMillimetres},
                    HeaderCase{"JapaneseRotary", platform::kLangJapanese, 1, kRotary, kDegrees},
                    HeaderCase{"JapanesePulseMotor", platform::kLangJapanese, 0, 0, kPulses},
                    HeaderCase{"ChineseLinear", platform::kLangChinese, 0x0A, 0, kMillimetres},
                    HeaderCase{"ChineseRotary", platform::kLangChinese, 1, kRotary, kDegrees},
                    HeaderCase{"ChinesePulseMotor", platform::kLangChinese, 0, 0, kPulses},
                    HeaderCase{"LargerFont", platform::kLangEnglish, 0, 0, kPulses, 14},
                    // A CJK face asks for columns as wide as its ideographs, wider than the
                    // narrowest ones at this size.
                    HeaderCase{"LargerCjkFont", platform::kLangEnglish, 0, 0, kPulses, 12,
                               HeaderFont::Cjk}),
    [](const auto& info) { return std::string(info.param.name); });

