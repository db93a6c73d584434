#pragma once
#include <optional>

// The calls the table loader makes into the save service, kept in one place.
namespace hl::savelink {

// Sets PlayerPrefsMgr.ReadSaveID and runs its start-up load.
void HandOver(int slot);
// PlayerPrefsMgr.roleSaveAcheve->BuildBaby, 0 before the record exists.
int BuildBaby();
// The family time of a slot as the save service has it (the date kept in
// memory included); none when there is no save service.
std::optional<int> FamilyTime(int slot);

}  // namespace hl::savelink
