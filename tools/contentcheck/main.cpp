// contentcheck DIR [--stats] [--panels PANELDIR]: one line per fault, then a summary;
// exit 1 on faults.
#include <iostream>
#include <string>

#include "tools/contentcheck/ContentCheck.h"

int main(int argc, char** argv) {
  std::string dir;
  std::string panels;
  bool stats = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // A --panels without a value after it, an unknown option or a second folder falls through to
    // the usage message.
    if (a == "--stats") stats = true;
    else if (a == "--panels" && i + 1 < argc) panels = argv[++i];
    else if (dir.empty() && a.rfind("--", 0) != 0) dir = a;
    else {
      std::cerr << "usage: contentcheck DIR [--stats] [--panels PANELDIR]\n";
      return 2;
    }
  }
  if (dir.empty()) {
    std::cerr << "usage: contentcheck DIR [--stats] [--panels PANELDIR]\n";
    // Exit code 2 means a bad command line, so scripts can tell it from 1, where the check ran and
    // found faults.
    return 2;
  }
  hl::content::Report r = hl::content::CheckFolder(dir, stats, panels);
  for (const auto& f : r.faults) std::cout << f.line() << "\n";
  for (const auto& s : r.stats) std::cout << s << "\n";
  return r.faults.empty() ? 0 : 1;
}
