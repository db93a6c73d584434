// contentcheck DIR [--stats] [--panels PANELDIR] [--translations TDIR]: one line per
// fault, then a summary; exit 1 on faults. The translations default to the folder
// "translations" beside DIR when there is one.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/contentcheck/ContentCheck.h"

int main(int argc, char** argv) {
  std::string dir;
  std::string panels;
  std::string translations;
  bool stats = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--stats") stats = true;
    else if (a == "--panels" && i + 1 < argc) panels = argv[++i];
    else if (a == "--translations" && i + 1 < argc) translations = argv[++i];
    else if (dir.empty() && a.rfind("--", 0) != 0) dir = a;
    else {
      std::cerr << "usage: contentcheck DIR [--stats] [--panels PANELDIR] [--translations TDIR]\n";
      return 2;
    }
  }
  if (dir.empty()) {
    std::cerr << "usage: contentcheck DIR [--stats] [--panels PANELDIR] [--translations TDIR]\n";
    return 2;
  }
  if (translations.empty()) {
    std::filesystem::path beside = std::filesystem::path(dir).lexically_normal();
    if (!beside.has_filename()) beside = beside.parent_path();
    beside = beside.parent_path() / "translations";
    if (std::filesystem::is_directory(beside)) translations = beside.string();
  }
  hl::content::Report r = hl::content::CheckFolder(dir, stats, panels, nullptr, translations);
  for (const auto& f : r.faults) std::cout << f.line() << "\n";
  for (const auto& s : r.stats) std::cout << s << "\n";
  return r.faults.empty() ? 0 : 1;
}
