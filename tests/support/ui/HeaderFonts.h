#pragma once
#include <QApplication>
#include <QFont>
#include <QHeaderView>

// Application fonts under which a table header asks for wider columns than the grids' narrow
// ones: its minimum section width is its font's widest character. A CJK font's ideographs are
// wide while its Latin letters are not; the larger font asks for more on every machine, CJK
// fonts installed or not.
enum class HeaderFont { Cjk, Larger };

inline QFont FontOf(HeaderFont which) {
  QFont font = QApplication::font();
  if (which == HeaderFont::Cjk) {
    font.setFamilies({QStringLiteral("Noto Sans CJK JP")});
  } else {
    font.setPointSizeF(font.pointSizeF() * 2);
  }
  return font;
}

// The font as the application's for the object's lifetime; a header takes its minimum section
// width from the application's font when it is made.
class ApplicationFont {
 public:
  explicit ApplicationFont(const QFont& font) : saved_(QApplication::font()) {
    QApplication::setFont(font);
  }
  ~ApplicationFont() { QApplication::setFont(saved_); }
  ApplicationFont(const ApplicationFont&) = delete;
  ApplicationFont& operator=(const ApplicationFont&) = delete;

 private:
  QFont saved_;
};

// The minimum section width a header made under the application's font asks for.
inline int HeaderMinimumWidth() { return QHeaderView(Qt::Horizontal).minimumSectionSize(); }
