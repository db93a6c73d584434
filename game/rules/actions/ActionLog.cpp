/*
 * Turns a session record into lines of space-separated fields and back. Writing builds the whole
 * body first and then appends a checksum over it. Reading goes the other way: first line,
 * checksum, then each line, and the game version last. Free text passes through Escape and
 * Unescape, which is what lets Fields split on spaces alone.
 */
#include "game/rules/actions/ActionLog.h"

#include <charconv>
#include <cstdio>

namespace hl {

namespace {

constexpr std::string_view kMagic = "hearthline-replay 1";

// FNV-1a over the text before the checksum line.
uint64_t Checksum(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  // Going through unsigned char keeps bytes above 0x7f from being sign-extended, so the result
  // does not depend on whether char is signed.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string Hex(uint64_t v) {
  // 16 digits and the closing zero. The padding keeps the width fixed, so 255 reads
  // 00000000000000ff and the texts can be compared directly.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Text fields may hold anything a player types: spaces, '%' and control
// characters are written as %XX so a line stays one line of fields.
std::string Escape(std::string_view s) {
  // Fields drops empty fields, so an empty text needs a mark of its own. A lone "%" is free for
  // that, because a typed '%' becomes "%25".
  std::string out = s.empty() ? "%" : "";
  // Unsigned, so the bytes of UTF-8 letters are not taken for control characters. "a b" becomes
  // "a%20b".
  for (unsigned char c : s) {
    if (c <= ' ' || c == '%' || c == 0x7f) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// On failure `out` may hold the part decoded so far.
bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  if (s == "%") return true;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both digits must lie inside the text, or the parse below would read past its end.
    if (i + 2 >= s.size()) return false;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
    // from_chars also succeeds on a single digit: "%4G" stops after the 4, and the end check
    // refuses it.
    if (ec != std::errc() || p != s.data() + i + 3) return false;
    out += static_cast<char>(v);
    i += 2;
  }
  return true;
}

// The views point into `line`, so its text must outlive them. Runs of spaces yield no empty
// fields.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    size_t j = line.find(' ', i);
    if (j == std::string_view::npos) j = line.size();
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

// The whole field must be used up: "12x" is refused, and so are an empty field and a number too
// big for T.
template <class T>
bool Number(std::string_view s, T& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

void ActionRecord::Add(int day, const PlayerAction& a) {
  // Only the last action is compared, so actions must be added in the order they were made. Days
  // 5, 5, 6 get the orders 1, 2, 1.
  const int order = !actions.empty() && actions.back().day == day ? actions.back().order + 1 : 1;
  actions.push_back({day, order, a});
}

std::string WriteActionRecord(const ActionRecord& r) {
  std::string body = std::string(kMagic) + "\n";
  body += "version " + Escape(r.version) + "\n";
  body += "seed " + std::to_string(r.seed) + "\n";
  body += "lang " + Escape(r.lang) + "\n";
  body += std::string("start ") + (r.freshStart ? "new" : "existing") + "\n";
  for (const RecordedAction& ra : r.actions) {
    const PlayerAction& a = ra.action;
    body += "action " + std::to_string(ra.day) + " " + std::to_string(ra.order) + " " +
            std::string(ActionKindName(a.kind)) + " " + std::to_string(a.index) + " " + std::to_string(a.value) +
            " " + std::to_string(a.post) + " " + Escape(a.text) + "\n";
  }
  body += "end " + std::to_string(r.endDay) + "\n";
  // The checksum covers everything up to and including the newline of the end line, which is the
  // same span the reader cuts out.
  return body + "check " + Hex(Checksum(body)) + "\n";
}

bool ReadActionRecord(std::string_view text, ActionRecord& out, std::string& error) {
  out = ActionRecord{};
  // A new record starts with the current version. Without clearing it, a file with no version line
  // would pass the version test at the end.
  out.version.clear();
  // The last match is wanted. Escaped texts contain no spaces, so a player's "check " cannot be
  // mistaken for this line.
  const size_t checkAt = text.rfind("check ");
  if (text.substr(0, kMagic.size()) != kMagic) {
    error = "not a replay file (its first line is not \"" + std::string(kMagic) + "\")";
    return false;
  }
  if (checkAt == std::string_view::npos || (checkAt != 0 && text[checkAt - 1] != '\n')) {
    error = "the replay file is damaged: its checksum line is missing (cut off?)";
    return false;
  }
  // Skips the six characters of "check "; the line ends are then stripped so the digits compare
  // alone.
  std::string_view stored = text.substr(checkAt + 6);
  while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.remove_suffix(1);
  const std::string_view body = text.substr(0, checkAt);
  if (stored != Hex(Checksum(body))) {
    error = "the replay file is damaged: its checksum does not match its contents";
    return false;
  }
  int lineNo = 0;
  bool ended = false;
  size_t at = 0;
  while (at < body.size()) {
    size_t nl = body.find('\n', at);
    if (nl == std::string_view::npos) nl = body.size();
    const std::string_view line = body.substr(at, nl - at);
    at = nl + 1;
    ++lineNo;
    // The first line was matched before the loop.
    if (lineNo == 1) continue;
    const auto f = Fields(line);
    // Sets the message and returns false, so a branch can report and leave in one statement.
    auto bad = [&](const std::string& why) {
      error = "the replay file is damaged: line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    if (f.empty()) return bad("empty line");
    if (f[0] == "version" && f.size() == 2) {
      if (!Unescape(f[1], out.version)) return bad("bad version");
    } else if (f[0] == "seed" && f.size() == 2) {
      if (!Number(f[1], out.seed)) return bad("bad seed");
    } else if (f[0] == "lang" && f.size() == 2) {
      if (!Unescape(f[1], out.lang)) return bad("bad language");
    } else if (f[0] == "start" && f.size() == 2 && (f[1] == "new" || f[1] == "existing")) {
      out.freshStart = f[1] == "new";
    } else if (f[0] == "action" && f.size() == 8) {
      RecordedAction ra;
      const auto kind = ActionKindNamed(f[3]);
      if (!kind) return bad("unknown action \"" + std::string(f[3]) + "\"");
      ra.action.kind = *kind;
      if (!Number(f[1], ra.day) || !Number(f[2], ra.order) || !Number(f[4], ra.action.index) ||
          !Number(f[5], ra.action.value) || !Number(f[6], ra.action.post) || !Unescape(f[7], ra.action.text))
        return bad("bad action fields");
      out.actions.push_back(std::move(ra));
    } else if (f[0] == "end" && f.size() == 2) {
      if (!Number(f[1], out.endDay)) return bad("bad end day");
      ended = true;
    } else {
      // Quotes at most 40 characters, to keep the message short.
      return bad("unknown line \"" + std::string(line.substr(0, 40)) + "\"");
    }
  }
  if (!ended) {
    error = "the replay file is damaged: it has no end line";
    return false;
  }
  // Tested last, so damage is reported before a version difference. By now `out` is filled, though
  // the result is false.
  if (out.version != kGameVersion) {
    error = "the replay file was written by version " + out.version + " of the game; this is version " +
            std::string(kGameVersion) + ", which may play it differently";
    return false;
  }
  return true;
}

}  // namespace hl
