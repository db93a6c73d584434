#pragma once
// The records of one game and of the achievements. Plain data, shared by the
// save graph and everyone who changes it in place. Field order is file order.
//
// A string or list may be "none" (written as null), which the file keeps apart
// from an empty one; the two wrappers below carry that state while behaving as
// an ordinary std::string / std::vector everywhere else. A none value that is
// given content is written as that content.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hl {

class NullableString : public std::string {
 public:
  NullableString() = default;  // an empty, non-null string
  NullableString(const char* s) : std::string(s) {}
  NullableString(std::string s) : std::string(std::move(s)) {}
  static NullableString none() {
    NullableString s;
    s.isNull = true;
    return s;
  }
  NullableString& operator=(std::string s) {
    std::string::operator=(std::move(s));
    isNull = false;
    return *this;
  }
  NullableString& operator=(const char* s) { return *this = std::string(s); }
  NullableString& operator=(const NullableString&) = default;
  NullableString(const NullableString&) = default;
  NullableString(NullableString&&) = default;
  NullableString& operator=(NullableString&&) = default;
  // Null and still empty: what the file writes as null.
  bool writesNull() const { return isNull && empty(); }
  const std::string& str() const { return *this; }

  bool isNull = false;
};

template <class T>
class NullableList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  NullableList() = default;  // an empty, non-null list
  NullableList(std::vector<T> v) : std::vector<T>(std::move(v)) {}
  static NullableList none() {
    NullableList l;
    l.isNull = true;
    return l;
  }
  NullableList& operator=(std::vector<T> v) {
    std::vector<T>::operator=(std::move(v));
    isNull = false;
    return *this;
  }
  NullableList& operator=(std::initializer_list<T> v) {
    std::vector<T>::operator=(v);
    isNull = false;
    return *this;
  }
  NullableList& operator=(const NullableList&) = default;
  NullableList(const NullableList&) = default;
  NullableList(NullableList&&) = default;
  NullableList& operator=(NullableList&&) = default;
  bool writesNull() const { return isNull && this->empty(); }

  bool isNull = false;
};

struct RoleLogData {
  int LogType = 0;
  NullableString LogTime = NullableString::none();
  NullableString text1 = NullableString::none();
  NullableString text2 = NullableString::none();
  NullableString text3 = NullableString::none();
};

// The fields a family-line member and a spouse share, in file order (the
// member's RoleMate sits between RoleEconomy and roleLogData in the file).
struct RoleBaseData {
  int RoleCreater = 0;
  int RoleID = 0;
  NullableString Name = NullableString::none();
  int RoleIcon = 0;
  int RoleSex = 0;
  int RoleYear = 0;
  int RoleDead = 0;
  int RoleOccupation = 0;
  int RoleEducational = 0;
  int RoleWork = 0;
  int RoleEntrepreneur = 0;
  NullableList<int> RoleSchoolID = NullableList<int>::none();  // 4 levels when set
  NullableList<int> RoleEvenID = NullableList<int>::none();
  NullableList<int> EventRoleID = NullableList<int>::none();
  int RoleIntelligence = 0;
  int RoleCharm = 0;
  int RoleHealth = 0;
  int RoleHappy = 0;
  int RoleProficiency = 0;
  int RoleProficiencyID = 0;
  int RolePet = 0;
  int PetYear = 0;
  int RolePetDead = 0;
  int RoleRewardMoney = 0;
  int RoleEconomy = 0;
  NullableList<std::shared_ptr<RoleLogData>> roleLogData;
};

struct MateData : RoleBaseData {};

struct FamilyData : RoleBaseData {
  int RoleMate = 0;
  std::shared_ptr<MateData> mateData = std::make_shared<MateData>();
};

struct TreeNode {
  int BRoot = 0;
  // Never set: the tree is navigated from the root, and the file holds null.
  std::shared_ptr<TreeNode> JsonParent;
  std::shared_ptr<FamilyData> familyData = std::make_shared<FamilyData>();
  NullableList<std::shared_ptr<TreeNode>> Children;
};

struct TriggerEventData {
  int RoleID = 0;
  int EventID = 0;
  int EventYMD = 0;
  bool BGUDing = false;
  NullableList<int> RoleList = NullableList<int>::none();
};

struct HoseData {
  int mUnitID = 0;
  int mLeve = 0;
  NullableList<int> mRoleID = NullableList<int>::none();
  int BeInChargeID = 0;
  int RiesGold = 0;
  int ChargeGold = 0;
};

struct LoveEvent {
  int RoleID = 0;
  int EventID = 0;
  int LoveCost = 0;
  int SuccessState = 0;
  int TargetRoleID = 0;
  int Year = 0;
};

struct LoanMoney {
  int LoanTIme = 0;
  int LoanGold = 0;
  int LoadMonth = 0;
  int MonthGold = 0;
  int PopUpGold = 0;
};

struct PlayerSaveData {
  std::shared_ptr<TreeNode> roleTreeNode = std::make_shared<TreeNode>();
  NullableList<std::shared_ptr<HoseData>> hoseDatas;
  int NowYear = 0;
  int RunEventID = 0;
  int OldYearDead = 0;
  NullableList<int> YearEventRole = NullableList<int>::none();
  NullableList<std::shared_ptr<TriggerEventData>> triggerEventDatas;
  std::shared_ptr<LoanMoney> loanMoney = std::make_shared<LoanMoney>();
  NullableList<std::shared_ptr<LoveEvent>> loveEvent;
  int triggerYear = 0;
};

struct AcheveData {
  int AcheveID = 0;
  int AcheveNum = 0;
};

struct PlayerAcheve {
  int BuildBaby = 0;
  NullableList<std::shared_ptr<AcheveData>> acheveDatas;
  NullableList<int> guideDatas;
};

}  // namespace hl
