/*
 * Console form of the UI services: every message goes to stderr and is answered OK, and side work
 * is handed to RunHere.
 */
#include "platform/ConsoleUi.h"

#include <cstdio>

namespace platform {

MsgAnswer ConsoleUi::MessageBox(const std::string& text, MsgButtons, MsgIcon,
                                const std::string&) {
  std::fprintf(stderr, "%s\n", text.c_str());
  return MsgAnswer::Ok;
}

void ConsoleUi::RunBeside(const std::function<void()>& work) { RunHere(work); }

}  // namespace platform
