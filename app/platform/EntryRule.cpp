#include "platform/EntryRule.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The box runs every change of its text through its validator and takes the text handed back,
// or takes the change back when it is found invalid. The box's own length limit would cut every
// text it is given (a cell's longer text would then be stored cut), so the limit lives here too.
class RuleValidator final : public QValidator {
 public:
  RuleValidator(QLineEdit& box, EntryRule rule)
      : QValidator(&box), box_(box), rule_(std::move(rule)), shown_(box.text()) {}

  State validate(QString& input, int&) const override {
    // Setting a text clears the box's edit history; an undo leaves something to redo.
    const bool userEdit = box_.isUndoAvailable() && !box_.isRedoAvailable();
    if (userEdit && input != shown_ && !Takes(input)) return Invalid;
    shown_ = input;
    // Acceptable, never Intermediate: the box keeps reporting Enter and the end of an edit.
    return Acceptable;
  }

 private:
  // Whether the rule takes the edit from shown_ to input; the characters it adds take the form
  // the rule gives them. An edit that adds nothing took characters out.
  bool Takes(QString& input) const {
    const qsizetype shorter = std::min(shown_.size(), input.size());
    qsizetype head = 0;
    while (head < shorter && input[head] == shown_[head]) ++head;
    qsizetype tail = 0;
    while (head + tail < shorter &&
           input[input.size() - 1 - tail] == shown_[shown_.size() - 1 - tail]) {
      ++tail;
    }
    const qsizetype end = input.size() - tail;
    if (head == end) return true;
    for (qsizetype i = head; rule_.accepts && i < end; ++i) {
      QChar c = input[i];
      if (!rule_.accepts(c, QStringView(input).left(i).trimmed().isEmpty())) return false;
      input[i] = c;
    }
    const int limit = rule_.maxLength ? rule_.maxLength() : 0;
    return limit <= 0 || input.size() <= limit;
  }

  QLineEdit& box_;
  EntryRule rule_;
  mutable QString shown_;  // the box's text as last let through
};

}  // namespace

void HoldToRule(QLineEdit& box, EntryRule rule) {
  box.setValidator(new RuleValidator(box, std::move(rule)));
}

}  // namespace platform
