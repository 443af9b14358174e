#include "shell/SavePrompt.h"

#include "axisdata/TextRoutines.h"
#include "resources/UiText.h"

namespace shell {

platform::MsgAnswer AskToSaveChanges(const std::string& path) {
  // A space between the name and the question: the Japanese text goes on from the name.
  const std::string question =
      axisdata::PathFileName(path) + " " + resources::Text(resources::Txt::SaveChanged);
  return platform::Ui().MessageBox(question, platform::MsgButtons::YesNoCancel,
                                   platform::MsgIcon::Exclamation, "");
}

}  // namespace shell
