/*
 * Parses the command line, then either prints the parser's message and exits with its code or
 * hands over to runApp.
 */
#include <cstdio>

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  app::ParsedOptions parsed = app::parseOptions(argc, argv);
  if (parsed.exitCode) {
    std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
    std::fputs("\n", *parsed.exitCode == 0 ? stdout : stderr);
    return *parsed.exitCode;
  }
  return app::runApp(parsed.options, argc > 0 ? argv[0] : "hearthline");
}
