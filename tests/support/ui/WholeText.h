#pragma once
#include <QLineEdit>
#include <QStyle>

// Whether the box shows the whole of its text: the text no wider than the room the box gives it,
// its width less the frame and the margin a line edit keeps on each side of its text.
inline bool ShowsWholeText(const QLineEdit& box) {
  constexpr int kLineEditMargin = 2;
  const int frame =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
  const QMargins margins = box.textMargins();
  const int room = box.width() - 2 * (frame + kLineEditMargin) - margins.left() - margins.right();
  return box.fontMetrics().horizontalAdvance(box.text()) <= room;
}
