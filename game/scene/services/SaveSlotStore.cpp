/*
 * Gives the slot rules access to the save service: lock values go through its key-value store,
 * families through its JSON files. Reading a slot builds a separate PlayerSaveData and leaves the
 * running family alone; MakeCurrent() is the step that puts a family in its place. WriteCurrent()
 * acts on whichever slot is current, so it has to run before MakeCurrent() if the old family's
 * changes are to be kept.
 */
#include "game/scene/services/SaveSlotStore.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/model/SaveJson.h"
#include "game/scene/RecordTree.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

namespace {
PlayerPrefsMgr& Prefs() { return PlayerPrefsMgr::Instance(); }
std::string FileOf(int id) { return Prefs().readfilename + std::to_string(id) + Prefs().readfileendname; }
}  // namespace

int SaveSlotStore::CurrentSlot() const { return Prefs().ReadSaveID; }

int SaveSlotStore::LockState(int id) const { return Prefs().GetSaveFileState(id); }

void SaveSlotStore::SetLockState(int id, int value) {
  GameContext::current().engine().prefs().setInt(Prefs().savefileState + std::to_string(id), value);
}

// A missing file or a "no record" text returns the default kind. From there the slot counts as
// Damaged until the text has been read, parsed and checked, so each failure on the way leaves that
// kind with a reason.
saveslots::SlotFile SaveSlotStore::ReadSlot(int id) const {
  saveslots::SlotFile out;
  out.file = FileOf(id);
  if (!GameContext::current().engine().data().exists(out.file)) return out;
  std::optional<std::string> text = GameContext::current().engine().data().readText(out.file);
  if (text && IsNoRecordText(*text)) return out;
  // Only read here: a damaged file is left exactly as it is.
  out.kind = saveslots::SlotFile::Kind::Damaged;
  if (!text) {
    out.reason = "the file cannot be read";
    return out;
  }
  try {
    std::shared_ptr<PlayerSaveData> save = ReadSaveJson(*text);
    // Text that parses can still be unusable; an empty reason means the check passed.
    out.reason = CheckSaveUsable(*save);
    if (out.reason.empty()) {
      out.kind = saveslots::SlotFile::Kind::Family;
      out.save = std::move(save);
    }
  } catch (const SaveFormatError& e) {
    out.reason = e.what();
  }
  return out;
}

bool SaveSlotStore::WriteCurrent() {
  PlayerPrefsMgr& prefs = Prefs();
  // Comes before the test for a family, so the family time is stored even when no family is
  // loaded.
  prefs.StoreRoleFamilyTime();
  // Having no family to write counts as success.
  if (!prefs.roleSaveData) return true;
  prefs.SaveTreeJsonToFile();
  return prefs.FlushDueSave();
}

void SaveSlotStore::MakeCurrent(int id, std::shared_ptr<PlayerSaveData> save) {
  PlayerPrefsMgr& prefs = Prefs();
  // Set first, because the file name and the text recorded below must belong to the new slot.
  prefs.ReadSaveID = id;
  eng::logInfo(" SwitchSaveSlot :" + prefs.SaveFileName() + " , " + std::to_string(id));
  if (!save) {
    // An empty slot drops the old family from both the save service and the record tree, then asks
    // for a new family.
    prefs.roleSaveData.reset();
    GameContext::current().service<RecordTree>().AdoptTree(nullptr);
    prefs.newFamilyRequested = true;
    return;
  }
  // What was read counts as written: only a change goes back to the file.
  if (auto text = GameContext::current().engine().data().readText(prefs.SaveFileName()))
    prefs.fileText_[prefs.SaveFileName()] = *text;
  prefs.AdoptSave(std::move(save));
}

}  // namespace hl
