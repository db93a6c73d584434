#pragma once
// The two calls the table loader makes into the save service, kept in one place.
namespace hl::savelink {

// Sets PlayerPrefsMgr.ReadSaveID and runs its start-up load.
void HandOver(int slot);
// PlayerPrefsMgr.roleSaveAcheve->BuildBaby, 0 before the record exists.
int BuildBaby();

}  // namespace hl::savelink
