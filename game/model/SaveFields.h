/*
 * Passes a record's fields one by one to a visitor, descending into nested records through
 * callbacks that receive a visitor for the inner object. Save and Acheve are two separate starting
 * points; Save leads through Tree to Family, Mate and Log. Both the visitor and the record type
 * are template parameters, so the same walk can take a const record for writing and a mutable one
 * for reading. Moving a line moves its key in the written file.
 */
#pragma once
// One description of each save record's fields, in the file's key order. The
// writer walks it to write each key; the reader walks it to read the keys
// present (looked up by name). A visitor offers Int, Bool, Str, IntList,
// Object, ObjList and Null (a key written as null and never read).
namespace hl::save_fields {

// The lower-case keys are as they stand in the file; look-up is by exact name.
template <class V, class R>
void Log(V& v, R& d) {
  v.Int("LogType", d.LogType);
  v.Str("LogTime", d.LogTime);
  v.Str("text1", d.text1);
  v.Str("text2", d.text2);
  v.Str("text3", d.text3);
}

// The fields every person has, up to the economy.
template <class V, class R>
void Role(V& v, R& d) {
  v.Int("RoleCreater", d.RoleCreater);
  v.Int("RoleID", d.RoleID);
  v.Str("Name", d.Name);
  v.Int("RoleIcon", d.RoleIcon);
  v.Int("RoleSex", d.RoleSex);
  v.Int("RoleYear", d.RoleYear);
  v.Int("RoleDead", d.RoleDead);
  v.Int("RoleOccupation", d.RoleOccupation);
  v.Int("RoleEducational", d.RoleEducational);
  v.Int("RoleWork", d.RoleWork);
  v.Int("RoleEntrepreneur", d.RoleEntrepreneur);
  v.IntList("RoleSchoolID", d.RoleSchoolID);
  v.IntList("RoleEvenID", d.RoleEvenID);
  v.IntList("EventRoleID", d.EventRoleID);
  v.Int("RoleIntelligence", d.RoleIntelligence);
  v.Int("RoleCharm", d.RoleCharm);
  v.Int("RoleHealth", d.RoleHealth);
  v.Int("RoleHappy", d.RoleHappy);
  v.Int("RoleProficiency", d.RoleProficiency);
  v.Int("RoleProficiencyID", d.RoleProficiencyID);
  v.Int("RolePet", d.RolePet);
  v.Int("PetYear", d.PetYear);
  v.Int("RolePetDead", d.RolePetDead);
  v.Int("RoleRewardMoney", d.RoleRewardMoney);
  v.Int("RoleEconomy", d.RoleEconomy);
}

// Has no mate fields of its own, so the nesting of couples stops after one level.
template <class V, class R>
void Mate(V& v, R& d) {
  Role(v, d);
  v.ObjList("roleLogData", d.roleLogData, [](auto&& w, auto& x) { Log(w, x); });
}

// RoleMate comes between the shared fields and the log, whereas Mate goes straight on to the log.
// That is why Role ends at RoleEconomy and both callers add roleLogData themselves.
template <class V, class R>
void Family(V& v, R& d) {
  Role(v, d);
  v.Int("RoleMate", d.RoleMate);
  // The visitor parameter is auto&& so that it binds to a temporary as well as to a named visitor.
  v.ObjList("roleLogData", d.roleLogData, [](auto&& w, auto& x) { Log(w, x); });
  v.Object("mateData", d.mateData, [](auto&& w, auto& x) { Mate(w, x); });
}

// Recursive: each generation adds two levels of JSON nesting, the Children list and the node
// inside it, and both count toward the depth limit of the tape parser.
template <class V, class R>
void Tree(V& v, R& n) {
  v.Int("BRoot", n.BRoot);
  // Always null in our files; the tree comes from the nesting.
  v.Null("JsonParent");
  v.Object("familyData", n.familyData, [](auto&& w, auto& x) { Family(w, x); });
  v.ObjList("Children", n.Children, [](auto&& w, auto& x) { Tree(w, x); });
}

template <class V, class R>
void Hose(V& v, R& d) {
  v.Int("mUnitID", d.mUnitID);
  v.Int("mLeve", d.mLeve);
  v.IntList("mRoleID", d.mRoleID);
  v.Int("BeInChargeID", d.BeInChargeID);
  v.Int("RiesGold", d.RiesGold);
  v.Int("ChargeGold", d.ChargeGold);
}

template <class V, class R>
void Trigger(V& v, R& d) {
  v.Int("RoleID", d.RoleID);
  v.Int("EventID", d.EventID);
  v.Int("EventYMD", d.EventYMD);
  // The one true or false value in these lists. Flags elsewhere, such as BRoot, are written as
  // numbers, and changing the call would change the file.
  v.Bool("BGUDing", d.BGUDing);
  v.IntList("RoleList", d.RoleList);
}

template <class V, class R>
void Loan(V& v, R& d) {
  v.Int("LoanTIme", d.LoanTIme);
  v.Int("LoanGold", d.LoanGold);
  v.Int("LoadMonth", d.LoadMonth);
  v.Int("MonthGold", d.MonthGold);
  v.Int("PopUpGold", d.PopUpGold);
}

template <class V, class R>
void Love(V& v, R& d) {
  v.Int("RoleID", d.RoleID);
  v.Int("EventID", d.EventID);
  v.Int("LoveCost", d.LoveCost);
  v.Int("SuccessState", d.SuccessState);
  v.Int("TargetRoleID", d.TargetRoleID);
  v.Int("Year", d.Year);
}

// The dated event queue has a key here, but the queue's _GuDingEvent list has none, so it isn't
// carried by this record.
template <class V, class R>
void Save(V& v, R& d) {
  v.Object("roleTreeNode", d.roleTreeNode, [](auto&& w, auto& x) { Tree(w, x); });
  v.ObjList("hoseDatas", d.hoseDatas, [](auto&& w, auto& x) { Hose(w, x); });
  v.Int("NowYear", d.NowYear);
  v.Int("RunEventID", d.RunEventID);
  v.Int("OldYearDead", d.OldYearDead);
  v.IntList("YearEventRole", d.YearEventRole);
  v.ObjList("triggerEventDatas", d.triggerEventDatas, [](auto&& w, auto& x) { Trigger(w, x); });
  v.Object("loanMoney", d.loanMoney, [](auto&& w, auto& x) { Loan(w, x); });
  v.ObjList("loveEvent", d.loveEvent, [](auto&& w, auto& x) { Love(w, x); });
  v.Int("triggerYear", d.triggerYear);
}

template <class V, class R>
void AcheveData(V& v, R& d) {
  v.Int("AcheveID", d.AcheveID);
  v.Int("AcheveNum", d.AcheveNum);
}

// Not reached from Save, so its visitor has to be started on it separately.
template <class V, class R>
void Acheve(V& v, R& d) {
  v.Int("BuildBaby", d.BuildBaby);
  v.ObjList("acheveDatas", d.acheveDatas, [](auto&& w, auto& x) { AcheveData(w, x); });
  v.IntList("guideDatas", d.guideDatas);
}

}  // namespace hl::save_fields
