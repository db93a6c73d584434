#pragma once
// Owner of the current game: the save record and the achievements record, their
// files, the start-up load and new families. The values in the key-value store
// (FamilyPrefs), the member portraits (MemberPortraits) and the new persons'
// records (PersonRecords) are parts of their own it carries, so callers keep
// reaching them here.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "game/model/SaveRecords.h"
#include "game/scene/GameContext.h"
#include "game/scene/services/FamilyPrefs.h"
#include "game/scene/services/MemberPortraits.h"
#include "game/scene/services/PersonRecords.h"
#include "game/scene/services/SaveNoticeTexts.h"

namespace hl {

// A file the player must hear about: one that could not be read (moved aside so
// nothing of it is lost), or one that could not be written.
struct KeptSaveFile {
  std::string file;    // "roletreedata1.json"
  std::string keptAs;  // "roletreedata1.json.damaged-20261223-090512", empty when it could not be moved
  std::string reason;  // what was wrong with it
  FileNotice kind = FileNotice::SaveDamaged;
  std::string restoredFrom;  // a restore: the copy that was put back
};

// What the start-up found in a record's file and, when it was needed, its backup.
enum class RecordLoad {
  FromFile,    // the file holds a usable record
  FromBackup,  // the file was missing, empty or damaged; the backup's record was put back
  Missing,     // neither file is there (a damaged backup is kept aside)
  NoRecord,    // the file holds no record, and there is no usable backup
  Kept,        // the file is damaged and kept aside with its backup
};

class PlayerPrefsMgr : public Singleton<PlayerPrefsMgr>,
                       public FamilyPrefs,
                       public MemberPortraits,
                       public PersonRecords {
 public:
  const char* typeName() const override { return "PlayerPrefsMgr"; }

  std::string readfilename = "roletreedata";
  std::string readfileendname = ".json";
  std::string readfileacheve = "roleacheve.json";

  std::shared_ptr<PlayerSaveData> roleSaveData;
  std::shared_ptr<PlayerAcheve> roleSaveAcheve;

  // Files that could not be read at the last load, waiting to be told to the player.
  std::vector<KeptSaveFile> keptFiles;
  // Set when the load found no usable save: the new-family panel follows the
  // loading screen instead of the main screen.
  bool newFamilyRequested = false;

  void onCreate() override;
  // At exit the date kept in memory and a due save are written.
  void onDestroy() override;

  // Why the game cannot keep its files in the data folder (the settings store
  // cannot be opened, a save path is a folder); empty when it can. Checked
  // before anything is loaded or written, so nothing is moved.
  std::string StorageProblem() const;

  // ---- files
  std::string SaveFileName() const { return readfilename + std::to_string(ReadSaveID) + readfileendname; }
  void LoadGameSaveFile();
  // `name` is a file in the data folder.
  void LoadFamilyJson(const std::string& name);
  void LoadAcheveJson(const std::string& name);
  // Atomic; the previous file is kept as <name>.bak. False when nothing was written.
  // Asked for during a frame, the save is written once when the frame ends,
  // however many times it was asked for (true: it will be written).
  bool SaveTreeJsonToFile();
  // Writes a save that is due (before a load reads the file, or at exit);
  // false when it could not be written.
  bool FlushDueSave();
  bool SaveAcheveJsonToFile();
  void CreateInitAcheve();

  // ---- new family
  void CreateInitFamily();
  // A new game's record made current: the free buildings, this year's event
  // days (queued) and the founder; the tree model points at it. Not written.
  std::shared_ptr<PlayerSaveData> StartNewSave(int founderSex);

  // The same search as the tree model's: kept as the save service's own name for it.
  static std::shared_ptr<TreeNode> FindNode(int roleid, const std::shared_ptr<TreeNode>& treeNode);

  // The text telling the player about the kept files (empty when there are none).
  std::string KeptFilesMessage() const;
  // Shows that text in the save notice and forgets the files (nothing when none).
  // Start-up calls it once the first screen is up; a later load calls it itself.
  void TellKeptFiles();
  // A file that could not be written: told to the player once per file and run,
  // at once when the panels are up, else with the kept files. `kept`: the
  // changes wait in memory and are written once the file can be (a busy store).
  void ReportWriteFailure(const std::string& file, const std::string& reason, bool kept = false);

 private:
  // Switching slots reads another slot's file and adopts its family as a load does.
  friend class SaveSlotStore;
  // Writes the file (keeping the previous one as the backup) unless it already
  // holds this text: an unchanged write would turn the backup into a copy of
  // the current file.
  bool WriteIfChanged(const std::string& name, const std::string& text);
  // This file already holds exactly this text.
  bool Unchanged(const std::string& name, const std::string& text) const;
  // What each file was last read with or written, by file name.
  std::map<std::string, std::string> fileText_;
  std::vector<std::string> toldWriteFailures_;
  // A save asked for in this frame: the record and the file it was asked for,
  // whatever slot is current when the frame ends.
  std::shared_ptr<PlayerSaveData> dueSave_;
  std::string dueSaveFile_;
  // Files whose content on disk must not become their backup at the next write:
  // a damaged file the restored copy could not replace.
  std::vector<std::string> noBackupOf_;
  // Moves a file that could not be read aside under a name with the time.
  void KeepDamagedFile(const std::string& name, const std::string& reason);
  // The file's new name aside ("<name>.damaged-<time>"); empty when it could not be moved.
  std::string MoveAside(const std::string& name);
  // A free name beside the file for keeping it aside.
  std::string AsideName(const std::string& name) const;
  // Loads the file, else its backup. `use` maps a text onto the record and
  // returns why the game cannot run on it (empty: taken). Damaged files are
  // kept, never overwritten, and a restored copy is written before the bad file
  // is moved aside: a full disk leaves both where they were.
  RecordLoad LoadGuarded(const std::string& name, const std::function<std::string(const std::string&)>& use);
  // Puts the backup's text back as the file; the bad file (if any) is kept aside
  // once the copy is safely written.
  void RestoreBackup(const std::string& name, bool fileThere, const std::string& reason);
  RecordLoad LoadSave(const std::string& name);
  RecordLoad LoadAcheve(const std::string& name);
  void AdoptSave(std::shared_ptr<PlayerSaveData> save);
  void RebuildQueueFromSave();
  void StartHandOver();
  eng::Sequence HandOver();
  void StartAdsTimer();
};

}  // namespace hl
