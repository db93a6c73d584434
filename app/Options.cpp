/*
 * Turns the command line into an options structure, or into an exit code and a message when the
 * program should stop. Validators check the text of single values during parsing, and links
 * between options enforce combinations such as --years with --headless. The seed takes a separate
 * path: it is collected as text and converted once parsing has succeeded. The assets folder is
 * worked out later by its own function, from the parsed options and the executable's path.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <system_error>

#ifndef HEARTHLINE_ASSETS_DIR
// Lets the file compile when the build does not name an assets folder.
#define HEARTHLINE_ASSETS_DIR ""
#endif

namespace app {

namespace {

// A check that leaves the help's type name alone ("FILE", not "FILE:FILE").
CLI::Validator quiet(CLI::Validator v) {
  v.description("");
  return v;
}

// Validators follow the CLI11 convention: an empty string means the value passes, any other is the
// error shown to the user.
const CLI::Validator kWholeNumber(
    [](std::string& text) -> std::string {
      // At most nine digits are accepted, which keeps the value inside a 32-bit int: 999999999
      // passes, 1000000000 does not. Signs, spaces and decimal points are refused as well.
      bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
      return digits && text.size() < 10 ? "" : "\"" + text + "\" is not a whole number of 0 or more";
    },
    "");

const CLI::Validator kDemoSize(
    [](std::string& text) -> std::string {
      // This test must come first: it guarantees that the std::stoi below gets digits only and
      // cannot overflow. After it, 1000 passes and 1001 gets the message about the limit.
      if (!kWholeNumber(text).empty()) return kWholeNumber(text);
      if (std::stoi(text) > kMaxDemoFamily)
        return text + " people is more than a demo family can have (at most " +
               std::to_string(kMaxDemoFamily) + ")";
      return "";
    },
    "");

// A number of runs: none would be no game at all.
const CLI::Validator kCount(
    [](std::string& text) -> std::string {
      // Text made of zeros alone, such as "0" or "000", has no other character to find and is
      // refused, while "10" passes.
      if (!kWholeNumber(text).empty() || text.find_first_not_of('0') == std::string::npos)
        return "\"" + text + "\" is not a whole number of 1 or more";
      return "";
    },
    "");

const CLI::Validator kFolderName(
    [](std::string& text) -> std::string {
      // An empty name would put the saves into whatever folder the game was started in.
      return text.empty() ? "the folder name is empty" : "";
    },
    "");

// Binds each option to a field of o, or to seedText, by reference. Both must therefore outlive the
// parse call, which is what fills them.
void declare(CLI::App& cli, AppOptions& o, std::string& seedText) {
  // The handle is kept because --years and --replay below require this flag.
  CLI::Option* headless = cli.add_flag("--headless", o.headless,
                                       "Run without a window (fixed 1/30 s frames, as fast as possible)");
  cli.add_option("--frames", o.frames, "Stop after N frames")->check(kWholeNumber)->type_name("N");
  cli.add_option("--screenshot", o.screenshot, "Save the last frame as a PNG (720x1280, software drawn)")
      ->type_name("FILE");
  cli.add_option("--seed", seedText,
                 "Seed of the random generator (default: 1 headless, the clock otherwise)")
      ->type_name("N");
  cli.add_option("--data-dir", o.dataDir,
                 "Folder for saves and preferences (default: $XDG_DATA_HOME/hearthline)")
      ->check(kFolderName)
      ->type_name("DIR");
  cli.add_option("--lang", o.lang, "Language: cn (Simplified), fcn (Traditional) or en")
      ->check(quiet(CLI::IsMember({"cn", "fcn", "en"})))
      ->type_name("cn|fcn|en");
  cli.add_option("--script", o.script, "Play timed input from a script file")
      ->check(quiet(CLI::ExistingFile))
      ->type_name("FILE");
  cli.add_option("--dump-scene", o.dumpScene, "At exit, write the scene tree as JSON to FILE")
      ->type_name("FILE");
  cli.add_option("--assets", o.assets, "Assets folder (default: the source tree's, or next to the program)")
      ->check(quiet(CLI::ExistingDirectory))
      ->type_name("DIR");
  cli.add_option("--font", o.font, "CJK font file (default: the fontPath setting, then fontconfig)")
      ->type_name("FILE");
  cli.add_option("--autoplay", o.autoplay,
                 "Answer every dialog with its first, a random (seeded) or the greedy choice (best expected "
                 "outcome for the family); with --years, the choices of the self-played years")
      ->check(quiet(CLI::IsMember({"first", "random", "greedy"})))
      ->type_name("first|random|greedy");
  cli.add_option("--log", o.log,
                 "info: show the game's developer log lines in the terminal (quiet otherwise)")
      ->check(quiet(CLI::IsMember({"info"})))
      ->type_name("info");
  cli.add_option(
         "--demo-family", o.demoFamily,
         "Developer option: start with a family of N people (at most " + std::to_string(kMaxDemoFamily) + ")")
      ->check(kDemoSize)
      ->type_name("N");
  // Kept for the links below: --seeds and --report require this option, and --replay excludes it.
  CLI::Option* years =
      cli.add_option("--years", o.years,
                     "Play N game years by itself without drawing (a new family in a "
                     "folder of its own; your saves are untouched), check it every year, stop")
          ->check(kWholeNumber)
          ->type_name("N")
          ->needs(headless);
  cli.add_option("--seeds", o.seeds, "With --years: N runs, from --seed on (default 1)")
      ->check(kCount)
      ->type_name("N")
      ->needs(years);
  cli.add_option(
         "--report", o.report,
         "With --years: write the balance report (a CSV per run, the summary over runs, PNG charts) to DIR")
      ->type_name("DIR")
      ->needs(years);
  cli.add_option("--record", o.record,
                 "Write the seed and every player action of the session to FILE (attach it to a bug report)")
      ->type_name("FILE");
  // A replay cannot be combined with self-played years, and --seeds and --report are ruled out
  // along with them since they need --years.
  cli.add_option("--replay", o.replay, "With --headless: play a recorded session back (its seed and actions)")
      ->check(quiet(CLI::ExistingFile))
      ->type_name("FILE")
      ->needs(headless)
      ->excludes(years);
}

}  // namespace

// Callers should look at exitCode before using the options: after an error they may be only partly
// filled.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  CLI::App cli{"Hearthline: raise a family over the generations.", args.empty() ? "hearthline" : args[0]};
  cli.footer(
      "Examples:\n"
      "  hearthline                                   play in a window\n"
      "  hearthline --headless --frames 90 --screenshot shot.png\n"
      "  hearthline --headless --script steps.txt --dump-scene scene.json\n"
      "Script steps, one a line ('#' comments): wait N | tap PATH | tapxy X Y | drag DX DY [FRAMES] |\n"
      "  wheel N | type TEXT | enter | backspace [N] | screenshot FILE");
  std::string seedText;
  declare(cli, out.options, seedText);
  std::vector<std::string> rest(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
  // For example, "--frames 90" arrives as {"--frames", "90"} and is handed over as {"90",
  // "--frames"}; the parser takes arguments from the back.
  std::reverse(rest.begin(), rest.end());  // CLI11 takes a reversed vector
  try {
    cli.parse(rest);
    // Without --seed the optional stays unset, and effectiveSeed chooses later between 1 and the
    // clock.
    if (!seedText.empty()) {
      size_t used = 0;
      unsigned long long v = std::stoull(seedText, &used);
      // std::stoull stops quietly at the first character it cannot use, so "12x" gives used = 2
      // against a length of 3. It also accepts "-1" and wraps it to a huge number, hence the test
      // for the sign.
      if (used != seedText.size() || seedText[0] == '-') throw std::invalid_argument("seed");
      out.options.seed = static_cast<uint64_t>(v);
    }
  } catch (const CLI::Success&) {
    out.exitCode = 0;
    out.message = cli.help();
  } catch (const CLI::ParseError& e) {
    out.exitCode = 2;
    out.message = std::string(e.what()) + "\nRun with --help for the options.";
  } catch (const std::exception&) {
    out.exitCode = 2;
    out.message = "--seed: \"" + seedText + "\" is not a whole number of 0 or more";
  }
  return out;
}

ParsedOptions parseOptions(int argc, const char* const* argv) {
  std::vector<std::string> args(argv, argv + argc);
  return parseOptions(args);
}

// The first match wins. An explicit option is returned as given, and the last fallback is not
// tested for existence.
std::filesystem::path resolveAssets(const AppOptions& options, const std::filesystem::path& executable) {
  if (!options.assets.empty()) return options.assets;
  std::error_code ec;
  std::filesystem::path source = HEARTHLINE_ASSETS_DIR;
  // The error code overload keeps a missing or unreadable source folder from throwing; the search
  // just moves on to the folder beside the program.
  if (!source.empty() && std::filesystem::is_directory(source, ec)) return source;
  return executable.parent_path() / "assets";
}

}  // namespace app
