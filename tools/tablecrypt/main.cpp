// tablecrypt: enciphers and deciphers table files with the key of a settings file,
// and checks a folder of enciphered tables against the row records.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Settings.h"
#include "game/rules/tables/JsonAes.h"
#include "game/rules/tables/RowTranslations.h"
#include "game/model/TableMapper.h"

namespace fs = std::filesystem;

namespace {

// Returns 2, which keeps a wrong command line apart from the 1 used for failed work.
int usage() {
  std::cerr << "usage: tablecrypt [--settings FILE] encrypt IN OUT\n"
               "       tablecrypt [--settings FILE] encrypt-texts IN OUT   (a translation file)\n"
               "       tablecrypt [--settings FILE] decrypt IN OUT\n"
               "       tablecrypt [--settings FILE] check DIR\n"
               "The key and vector are the settings JsonAes.Key and JsonAes.Iv (hex);\n"
               "FILE defaults to assets/settings.json.\n";
  return 2;
}

// Binary mode keeps the bytes as they are, without line-end conversion. An empty file counts as a
// successful read; out is left alone when the file cannot be opened.
bool readFile(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// Through the project's atomic write (temporary file, fsync, rename): an
// interrupted build never leaves a half-written table in the assets.
bool writeFile(const fs::path& p, const std::string& text) {
  // A bare file name has no parent path, so the current folder stands in. For example, "a/t.json"
  // splits into "a" and "t.json", while "t.json" becomes "." and "t.json".
  fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
  return eng::DataFolder(folder).writeTextAtomic(p.filename().string(), text);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  fs::path settingsFile = "assets/settings.json";
  // The option is recognised only in first place. Removing it with its value puts the command at
  // index 0: "--settings s.json check dir" becomes "check dir".
  if (args.size() >= 2 && args[0] == "--settings") {
    settingsFile = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty()) return usage();

  eng::Settings settings;
  std::string error;
  hl::AesKey key;
  // The key is read only if the file loaded, and both steps report through the same error text.
  // This comes before the command is looked at, so unusable settings give exit code 1 even for an
  // unknown command.
  if (!settings.loadFile(settingsFile, &error) || !hl::JsonAes::KeyFromSettings(settings, key, &error)) {
    std::cerr << "tablecrypt: " << error << "\n";
    return 1;
  }

  const std::string& cmd = args[0];
  if ((cmd == "encrypt" || cmd == "encrypt-texts" || cmd == "decrypt") && args.size() == 3) {
    std::string text;
    if (!readFile(args[1], text)) {
      std::cerr << "tablecrypt: cannot read " << args[1] << "\n";
      return 1;
    }
    std::string out;
    if (cmd == "encrypt-texts") {
      hl::RowTranslations probe;
      std::string name = fs::path(args[1]).stem().string();
      // The probe exists only to test the text and is then dropped. An empty string from addTable
      // means no fault. The table name is the file name without folder and extension.
      if (std::string fault = probe.addTable(name, text); !fault.empty()) {
        std::cerr << args[1] << ": " << fault << "\n";
        return 1;
      }
      out = hl::JsonAes::EncryptStringToAes(text, key);
    } else if (cmd == "encrypt") {
      // Refuse to encipher what the game could not map: the fault shows at build time.
      std::string name = fs::path(args[1]).stem().string();
      auto faults = hl::checkTableText(name, text, {false});
      if (!faults.empty()) {
        // Only the first fault is printed here; the check command lists them all.
        std::cerr << args[1] << ": " << faults.front() << "\n";
        return 1;
      }
      out = hl::JsonAes::EncryptStringToAes(text, key);
    } else {
      try {
        // Deciphered text is not tested against the row records, so a table with faults can still
        // be opened for inspection.
        out = hl::JsonAes::DecryptStringFromAes(text, key);
      } catch (const hl::JsonAesError& e) {
        std::cerr << args[1] << ": " << e.what() << "\n";
        return 1;
      }
    }
    // Reached only when the chosen conversion succeeded, so a refused input leaves an existing
    // output file untouched.
    if (!writeFile(args[2], out)) {
      std::cerr << "tablecrypt: cannot write " << args[2] << "\n";
      return 1;
    }
    return 0;
  }
  if (cmd == "check" && args.size() == 2) {
    int faults = 0, files = 0;
    std::vector<fs::path> paths;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty loop and sets
    // ec instead of throwing.
    for (const auto& entry : fs::directory_iterator(args[1], ec))
      if (entry.is_regular_file()) paths.push_back(entry.path());
    if (ec) {
      std::cerr << "tablecrypt: cannot read folder " << args[1] << "\n";
      return 1;
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
      ++files;
      std::string text, plain;
      if (!readFile(p, text)) {
        std::cout << p.filename().string() << ": cannot be read\n";
        ++faults;
        continue;
      }
      try {
        plain = hl::JsonAes::DecryptStringFromAes(text, key);
      } catch (const hl::JsonAesError& e) {
        std::cout << p.filename().string() << ": " << e.what() << "\n";
        // A file that cannot be deciphered counts as one fault and is skipped, so the remaining
        // files are still checked.
        ++faults;
        continue;
      }
      for (const std::string& f : hl::checkTableText(p.filename().string(), plain, {false})) {
        std::cout << f << "\n";
        ++faults;
      }
    }
    std::cout << files << " files, " << faults << " faults\n";
    // A folder without files fails too, so a wrong path cannot pass as a clean check. Three files
    // with two faults in one of them print "3 files, 2 faults" and return 1.
    return faults == 0 && files > 0 ? 0 : 1;
  }
  return usage();
}
