/*
 * Makes the editors' number boxes and holds each character typed into them to the shared rule in
 * NumberCharacter, which is adapted here to the program's language.
 */
#include "editors/NumberBox.h"

#include <QLineEdit>

#include "axisdata/Notation.h"
#include "editors/NumberCharacter.h"
#include "platform/EntryRule.h"
#include "platform/SystemLang.h"
#include "shell/ModuleMain.h"

namespace editors {

namespace {
constexpr int kBoxWidth = 110;
}

QLineEdit* NumberBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setFixedWidth(kBoxWidth);
  box->setAlignment(Qt::AlignRight);
  // The boxes hold decimal numbers with the decimal sign in use, as the grid's unit cells do.
  platform::HoldToRule(*box, {[](QChar& c, bool leading) {
                                return TakeNumberCharacter(c, axisdata::kUserUnits, leading);
                              },
                              {}});
  return box;
}

bool TakeNumberCharacter(QChar& c, std::int16_t notation, bool leading) {
  // Narrow only when the program speaks Japanese, so that full-width digits from an input method
  // come out as plain ones.
  const bool narrow = shell::UiLanguage == platform::kLangJapanese;
  const char32_t taken = NumberCharacter(notation, c.unicode(), leading, narrow);
  // A zero from NumberCharacter means the character is refused, and c is left as it was.
  if (taken == 0) return false;
  c = QChar(static_cast<char16_t>(taken));
  return true;
}

}  // namespace editors
