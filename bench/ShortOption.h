// The one option of the benchmarks that take no other: --short, which cuts every span down (the
// figures mean nothing then) so that the test command can run each once.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace bench {

// Whether --short was given; nothing, with the usage told on stderr, for any other arguments.
inline std::optional<bool> short_option(int argc, char** argv) {
  const bool brief = argc == 2 && std::string(argv[1]) == "--short";
  if (argc > 2 || (argc == 2 && !brief)) {
    std::fprintf(stderr, "usage: %s [--short]\n", argv[0]);
    return std::nullopt;
  }
  return brief;
}

}  // namespace bench
