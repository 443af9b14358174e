#pragma once
#include <string>

#include "platform/UiServices.h"

namespace shell {

// Asks, before changes that were not saved are dropped (an exit, an open), whether to save them
// into the file at `path` first: Yes, No or Cancel.
platform::MsgAnswer AskToSaveChanges(const std::string& path);

}  // namespace shell
