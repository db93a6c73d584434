#include <charconv>

#include "game/model/SaveJson.h"

namespace hl {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendU16(std::string& out, unsigned unit) {
  char buf[6] = {'\\',
                 'u',
                 kHex[(unit >> 12) & 0xF],
                 kHex[(unit >> 8) & 0xF],
                 kHex[(unit >> 4) & 0xF],
                 kHex[unit & 0xF]};
  out.append(buf, 6);
}

// Decodes one UTF-8 sequence at text[i]; a malformed one gives U+FFFD and
// consumes one byte, so a bad byte never stops a save.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
  auto b0 = static_cast<unsigned char>(text[i]);
  int len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
  char32_t cp = len == 4 ? (b0 & 0x07) : len == 3 ? (b0 & 0x0F) : (b0 & 0x1F);
  if (len == 0 || b0 > 0xF4 || i + len > text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return cp;
}

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void Int(const char* key, int v) {
    Key(key);
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
  }
  void Bool(const char* key, bool v) {
    Key(key);
    out_ += v ? "true" : "false";
  }
  void Str(const char* key, const NullableString& s) {
    Key(key);
    if (s.writesNull())
      out_ += "null";
    else
      AppendJsonString(out_, s);
  }
  void IntList(const char* key, const NullableList<int>& list) {
    Key(key);
    if (list.writesNull()) {
      out_ += "null";
      return;
    }
    out_ += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out_ += ',';
      char buf[16];
      auto r = std::to_chars(buf, buf + sizeof buf, list[i]);
      out_.append(buf, r.ptr);
    }
    out_ += ']';
  }
  template <class T, class F>
  void Object(const char* key, const std::shared_ptr<T>& obj, F&& body) {
    Key(key);
    Obj(obj, body);
  }
  template <class T, class F>
  void ObjList(const char* key, const NullableList<std::shared_ptr<T>>& list, F&& body) {
    Key(key);
    if (list.writesNull()) {
      out_ += "null";
      return;
    }
    out_ += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out_ += ',';
      Obj(list[i], body);
    }
    out_ += ']';
  }
  void Null(const char* key) {
    Key(key);
    out_ += "null";
  }
  template <class T, class F>
  void Obj(const std::shared_ptr<T>& obj, F&& body) {
    if (!obj) {
      out_ += "null";
      return;
    }
    out_ += '{';
    first_ = true;
    body(*this, *obj);
    out_ += '}';
    first_ = false;
  }

 private:
  void Key(const char* key) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_ += key;
    out_ += "\":";
  }
  std::string& out_;
  bool first_ = true;
};

void WriteLog(Writer& w, const RoleLogData& d) {
  w.Int("LogType", d.LogType);
  w.Str("LogTime", d.LogTime);
  w.Str("text1", d.text1);
  w.Str("text2", d.text2);
  w.Str("text3", d.text3);
}

void WriteRoleFieldsToEconomy(Writer& w, const RoleBaseData& d) {
  w.Int("RoleCreater", d.RoleCreater);
  w.Int("RoleID", d.RoleID);
  w.Str("Name", d.Name);
  w.Int("RoleIcon", d.RoleIcon);
  w.Int("RoleSex", d.RoleSex);
  w.Int("RoleYear", d.RoleYear);
  w.Int("RoleDead", d.RoleDead);
  w.Int("RoleOccupation", d.RoleOccupation);
  w.Int("RoleEducational", d.RoleEducational);
  w.Int("RoleWork", d.RoleWork);
  w.Int("RoleEntrepreneur", d.RoleEntrepreneur);
  w.IntList("RoleSchoolID", d.RoleSchoolID);
  w.IntList("RoleEvenID", d.RoleEvenID);
  w.IntList("EventRoleID", d.EventRoleID);
  w.Int("RoleIntelligence", d.RoleIntelligence);
  w.Int("RoleCharm", d.RoleCharm);
  w.Int("RoleHealth", d.RoleHealth);
  w.Int("RoleHappy", d.RoleHappy);
  w.Int("RoleProficiency", d.RoleProficiency);
  w.Int("RoleProficiencyID", d.RoleProficiencyID);
  w.Int("RolePet", d.RolePet);
  w.Int("PetYear", d.PetYear);
  w.Int("RolePetDead", d.RolePetDead);
  w.Int("RoleRewardMoney", d.RoleRewardMoney);
  w.Int("RoleEconomy", d.RoleEconomy);
}

void WriteMate(Writer& w, const MateData& d) {
  WriteRoleFieldsToEconomy(w, d);
  w.ObjList("roleLogData", d.roleLogData, WriteLog);
}

void WriteFamily(Writer& w, const FamilyData& d) {
  WriteRoleFieldsToEconomy(w, d);
  w.Int("RoleMate", d.RoleMate);
  w.ObjList("roleLogData", d.roleLogData, WriteLog);
  w.Object("mateData", d.mateData, WriteMate);
}

void WriteTree(Writer& w, const TreeNode& n) {
  w.Int("BRoot", n.BRoot);
  w.Null("JsonParent");
  w.Object("familyData", n.familyData, WriteFamily);
  w.ObjList("Children", n.Children, WriteTree);
}

void WriteHose(Writer& w, const HoseData& d) {
  w.Int("mUnitID", d.mUnitID);
  w.Int("mLeve", d.mLeve);
  w.IntList("mRoleID", d.mRoleID);
  w.Int("BeInChargeID", d.BeInChargeID);
  w.Int("RiesGold", d.RiesGold);
  w.Int("ChargeGold", d.ChargeGold);
}

void WriteTrigger(Writer& w, const TriggerEventData& d) {
  w.Int("RoleID", d.RoleID);
  w.Int("EventID", d.EventID);
  w.Int("EventYMD", d.EventYMD);
  w.Bool("BGUDing", d.BGUDing);
  w.IntList("RoleList", d.RoleList);
}

void WriteLoan(Writer& w, const LoanMoney& d) {
  w.Int("LoanTIme", d.LoanTIme);
  w.Int("LoanGold", d.LoanGold);
  w.Int("LoadMonth", d.LoadMonth);
  w.Int("MonthGold", d.MonthGold);
  w.Int("PopUpGold", d.PopUpGold);
}

void WriteLove(Writer& w, const LoveEvent& d) {
  w.Int("RoleID", d.RoleID);
  w.Int("EventID", d.EventID);
  w.Int("LoveCost", d.LoveCost);
  w.Int("SuccessState", d.SuccessState);
  w.Int("TargetRoleID", d.TargetRoleID);
  w.Int("Year", d.Year);
}

void WriteSave(Writer& w, const PlayerSaveData& d) {
  w.Object("roleTreeNode", d.roleTreeNode, WriteTree);
  w.ObjList("hoseDatas", d.hoseDatas, WriteHose);
  w.Int("NowYear", d.NowYear);
  w.Int("RunEventID", d.RunEventID);
  w.Int("OldYearDead", d.OldYearDead);
  w.IntList("YearEventRole", d.YearEventRole);
  w.ObjList("triggerEventDatas", d.triggerEventDatas, WriteTrigger);
  w.Object("loanMoney", d.loanMoney, WriteLoan);
  w.ObjList("loveEvent", d.loveEvent, WriteLove);
  w.Int("triggerYear", d.triggerYear);
}

void WriteAcheveData(Writer& w, const AcheveData& d) {
  w.Int("AcheveID", d.AcheveID);
  w.Int("AcheveNum", d.AcheveNum);
}

void WriteAcheve(Writer& w, const PlayerAcheve& d) {
  w.Int("BuildBaby", d.BuildBaby);
  w.ObjList("acheveDatas", d.acheveDatas, WriteAcheveData);
  w.IntList("guideDatas", d.guideDatas);
}

template <class T, class F>
std::string WriteTop(const T& record, F&& body) {
  std::string out;
  out.reserve(4096);
  Writer w(out);
  out += '{';
  body(w, record);
  out += '}';
  return out;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c <= 0x7E) {
      if (c == '"' || c == '\\') out += '\\';
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (c < 0x80) {
      ++i;
      switch (c) {
        case '\b':
          out += "\\b";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\r':
          out += "\\r";
          break;
        default:
          AppendU16(out, c);
      }
      continue;
    }
    char32_t cp = DecodeUtf8(text, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      AppendU16(out, 0xD800 + static_cast<unsigned>(cp >> 10));
      AppendU16(out, 0xDC00 + static_cast<unsigned>(cp & 0x3FF));
    } else {
      AppendU16(out, static_cast<unsigned>(cp));
    }
  }
  out += '"';
}

std::string WriteSaveJson(const PlayerSaveData& save) { return WriteTop(save, WriteSave); }
std::string WriteAcheveJson(const PlayerAcheve& acheve) { return WriteTop(acheve, WriteAcheve); }

}  // namespace hl
