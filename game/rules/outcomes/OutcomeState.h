#pragma once
// Everything an outcome reads and changes, passed explicitly. The world around
// the rules (member nodes, businesses, the event queue, the money store) is
// reached through the small interfaces below; rule tests and headless runs use
// the plain ones.
#include <functional>
#include <string>

#include "game/model/SaveRecords.h"
#include "game/rules/FamilyObserver.h"
#include "game/rules/FamilyValues.h"
#include "game/rules/MessageLog.h"
#include "game/rules/People.h"
#include "game/rules/tables/ConfigTables.h"

namespace eng {
class Random;
}

namespace hl {

// A business post a person held.
struct WorkPost {
  int unitID = 0;
  int post = 0;
};

// The family's homes and businesses. The building rules serve them
// (buildings::FamilyWorkplaces); this null behaviour (nobody works in a
// business) is what rule tests of other subsystems see.
class Workplaces {
 public:
  virtual ~Workplaces() = default;
  virtual bool WorksInBusiness(int /*roleId*/) const { return false; }
  // The worker pay rule for the person's post, then the business's income.
  virtual void RefreshPay(RoleBaseData& /*person*/) {}
  // Leaves the post; the business's income is recomputed. {0, 0} when none.
  virtual WorkPost LeavePost(int /*roleId*/) { return {}; }
  virtual void LeaveHome(int /*roleId*/) {}
  virtual void JoinHome(int /*roleId*/) {}
  // The stat a post pays by (OccpStats: 1..4), 0 when the post is unknown.
  virtual int PostStat(const WorkPost& /*post*/) const { return 0; }
  // Gives the post to the person and sets its pay.
  virtual void FillPost(const WorkPost& /*post*/, RoleBaseData& /*person*/) {}
  virtual void RefreshUnit(int /*unitID*/) {}
};

// The save file and the event queue.
class OutcomeServices {
 public:
  virtual ~OutcomeServices() = default;
  virtual void WriteSave() {}
  virtual void WriteAcheve() {}
  virtual void QueueEvent(const TriggerEventData& /*entry*/) {}
  virtual bool HasPendingEvent(int /*eventId*/) const { return false; }
};

struct OutcomeState {
  PlayerSaveData& save;
  PlayerAcheve& acheve;
  const ConfigTables& cfg;
  eng::Random& rng;
  FamilyValues& values;  // the family's money and hearts among them
  FamilyObserver& observer;
  Workplaces& workplaces;
  OutcomeServices& services;
  MessageLog& log;  // the game's message log, as every rule's
  int date = 0;  // the packed game date (year * 10000 + month * 100 + day)
  int year() const { return date / 10000; }
  LanguageType language = LanguageType::CN;
  // A new person id; by default the next one nobody in the tree holds.
  std::function<int()> newRoleId;
  // A person by id from an index its owner keeps current; by default the tree is searched.
  std::function<PersonRef(int)> findPerson;
  PersonRef Find(int roleId) const {
    return findPerson ? findPerson(roleId) : FindPersonRef(roleId, save.roleTreeNode);
  }
};

}  // namespace hl
