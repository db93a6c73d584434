// The save and achievements readers on any bytes. A text they accept must write
// back to a text that reads again and writes the very same bytes: the game saves
// what it loaded, so a drift here changes a player's family on every save.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/model/SaveJson.h"

namespace {

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "fuzz_save_json: %s\n", what.c_str());
  std::abort();
}

// Written texts of deep trees run to megabytes; the start is enough to see the fault.
std::string Head(const std::string& text) { return text.size() > 800 ? text.substr(0, 800) + "..." : text; }

// Read, write, read the written text, write again; both writes must agree, and so
// must the two records' usability verdicts.
// Returns why the text was refused (empty: it was read).
template <class Rec, class Read, class Write, class Check>
std::string RoundTrip(const char* kind, std::string_view text, Read read, Write write, Check check) {
  std::shared_ptr<Rec> first;
  try {
    first = read(text);
  } catch (const hl::SaveFormatError& e) {
    return e.what();  // refused with a message: what a damaged file should get
  }
  if (!first) return "";  // the text null stands for no record
  std::string firstVerdict = check(*first);
  std::string written = write(*first);
  std::shared_ptr<Rec> second;
  try {
    second = read(written);
  } catch (const hl::SaveFormatError& e) {
    Fault(std::string(kind) + ": cannot read its own text back: " + e.what() + "\n--- written:\n" + Head(written));
  }
  if (!second) Fault(std::string(kind) + ": its own text reads back as no record:\n" + Head(written));
  std::string again = write(*second);
  if (again != written)
    Fault(std::string(kind) + ": second write differs\n--- first:\n" + written + "\n--- second:\n" + again);
  if (check(*second) != firstVerdict)
    Fault(std::string(kind) + ": usability changed over a round trip: \"" + firstVerdict + "\" then \"" +
          check(*second) + "\"");
  return "";
}

// Both readers first read the text as a document; a text refused as one is
// refused by both alike, so the second reader is spared it (most mutated
// inputs are not JSON at all).
bool RefusedAsADocument(const std::string& why) {
  for (const char* doc : {"file: not JSON", "file: nested too deeply", "file: expected an object"})
    if (why.rfind(doc, 0) == 0) return true;
  return false;
}

void CheckText(std::string_view text) {
  (void)hl::IsNoRecordText(text);
  const std::string refused = RoundTrip<hl::PlayerSaveData>(
      "save", text, [](std::string_view t) { return hl::ReadSaveJson(t); },
      [](const hl::PlayerSaveData& s) { return hl::WriteSaveJson(s); },
      [](const hl::PlayerSaveData& s) { return hl::CheckSaveUsable(s); });
  if (RefusedAsADocument(refused)) return;
  RoundTrip<hl::PlayerAcheve>(
      "achievements", text, [](std::string_view t) { return hl::ReadAcheveJson(t); },
      [](const hl::PlayerAcheve& a) { return hl::WriteAcheveJson(a); },
      [](const hl::PlayerAcheve& a) { return hl::CheckAcheveUsable(a); });
}

// A family line `depth` generations deep, each node without its record, as a
// damaged or hand-made file may hold it.
std::string NestedTree(int depth) {
  std::string text = "{\"roleTreeNode\":";
  for (int i = 0; i < depth; ++i) text += "{\"familyData\":null,\"Children\":[";
  text += "{\"familyData\":null}";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + ",\"loanMoney\":{}}";
}

}  // namespace

// Trees nested up to the reading limit run to a hundred kilobytes: mutated at
// that size the target crawls, so they are built and checked once here (the
// last reads but writes back too deep) and the fuzzing runs on the small seeds.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (int depth : {2989, 2998, 2999}) CheckText(NestedTree(depth));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
