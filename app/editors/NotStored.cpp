/*
 * Builds the editors' two refusal warnings. Each names a box by its caption and an excerpt of the
 * text it held, and ends with the shared editor message.
 */
#include "editors/NotStored.h"

#include "editors/EditorText.h"
#include "platform/TextFile.h"
#include "platform/UiServices.h"

namespace editors {

void TellNotStored(const std::string& caption, std::string_view text) {
  platform::Warn(caption + ": " + platform::MessageExcerpt(text) + "\n" +
                 EditorText(EditorTxt::NotStored));
}

void TellNotInOrder(const std::string& forwardCaption, std::string_view forward,
                    const std::string& reverseCaption, std::string_view reverse) {
  // Forward box first, then its reverse partner, each on its own line, before the message.
  platform::Warn(forwardCaption + ": " + platform::MessageExcerpt(forward) + "\n" +
                 reverseCaption + ": " + platform::MessageExcerpt(reverse) + "\n" +
                 EditorText(EditorTxt::NotInOrder));
}

}  // namespace editors
