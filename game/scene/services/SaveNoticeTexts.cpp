/*
 * Turns a file notice into the sentence shown to the player. FileNoticeText() asks TextsOf() for
 * the three wordings of the notice, picks one by language and lets Fill() put the caller's two
 * strings in place of the marks. The wordings are literals compiled into the program, so nothing
 * has to be loaded first, and no state is kept between calls.
 */
#include "game/scene/services/SaveNoticeTexts.h"

namespace hl {

namespace {

// One notice in the three languages. The pointers refer to string literals, so a Texts can be
// returned by value and copied freely.
struct Texts {
  const char* cn;
  const char* fcn;
  const char* en;
};

// The order inside each braced list must follow the fields of Texts: cn, fcn, en. A swapped pair
// would still compile and show the wrong language.
Texts TextsOf(FileNotice kind) {
  switch (kind) {
    case FileNotice::SaveDamaged:
      return {"存档无法读取，已另存为 {0}。将开始新的家族。", "存檔無法讀取，已另存為 {0}。將開始新的家族。",
              "The save could not be read. It has been kept as {0}. A new family begins."};
    case FileNotice::SaveRestored:
      return {"存档无法读取，已另存为 {0}。已恢复上一次的存档 {1}。",
              "存檔無法讀取，已另存為 {0}。已恢復上一次的存檔 {1}。",
              "The save could not be read. It has been kept as {0}, and the last good copy {1} has been "
              "restored."};
    case FileNotice::SaveReadFromBackup:
      return {"存档 {0} 丢失或无法读取，家族已从上一次的存档 {1} 恢复。",
              "存檔 {0} 遺失或無法讀取，家族已從上一次的存檔 {1} 恢復。",
              "The save {0} was missing or could not be read. The family has been restored from the last good "
              "copy {1}."};
    case FileNotice::AcheveRestored:
      return {"成就记录无法读取，已另存为 {0}。已恢复上一次的记录 {1}。",
              "成就記錄無法讀取，已另存為 {0}。已恢復上一次的記錄 {1}。",
              "The achievements record could not be read. It has been kept as {0}, and the last good copy {1} "
              "has been restored."};
    case FileNotice::AcheveReadFromBackup:
      return {"成就记录 {0} 丢失或无法读取，已从上一次的记录 {1} 恢复。",
              "成就記錄 {0} 遺失或無法讀取，已從上一次的記錄 {1} 恢復。",
              "The achievements record {0} was missing or could not be read. It has been restored from the last "
              "good copy {1}."};
    case FileNotice::WriteDelayed:
      return {"暂时无法写入 {0}（{1}）。更改已保留，待其可用时自动写入。",
              "暫時無法寫入 {0}（{1}）。更改已保留，待其可用時自動寫入。",
              "{0} cannot be written just now ({1}). The changes are kept and will be written as soon as it is "
              "free."};
    case FileNotice::AcheveDamaged:
      return {"成就记录无法读取，已另存为 {0}，并已重新开始记录。",
              "成就記錄無法讀取，已另存為 {0}，並已重新開始記錄。",
              "The achievements record could not be read. It has been kept as {0}, and a new record has been "
              "started."};
    case FileNotice::SettingsKept:
      return {"设置无法读取，已另存为 {0}。金币、时间与爱心将重新开始。",
              "設定無法讀取，已另存為 {0}。金幣、時間與愛心將重新開始。",
              "The settings could not be read. They have been kept as {0}; money, date and hearts start "
              "afresh."};
    case FileNotice::WriteFailed:
      return {"无法写入 {0}（{1}），进度没有保存。", "無法寫入 {0}（{1}），進度沒有保存。",
              "{0} could not be written ({1}). Progress is not being saved."};
  }
  // Reached when the value matches no case above; the notice text is then empty.
  return {"", "", ""};
}

// Replaces the first occurrence of the mark and leaves a text without the mark unchanged, so
// notices that use "{0}" alone can go through both calls. The 3 is the length of "{0}" or "{1}"; a
// mark of another length would need another count.
void Fill(std::string& text, const char* mark, const std::string& value) {
  if (auto pos = text.find(mark); pos != std::string::npos) text.replace(pos, 3, value);
}

}  // namespace

std::string FileNoticeText(FileNotice kind, LanguageType lang, const std::string& a, const std::string& b) {
  Texts t = TextsOf(kind);
  // Any language other than EN and FCN falls back to the cn wording.
  std::string text = lang == LanguageType::EN ? t.en : lang == LanguageType::FCN ? t.fcn : t.cn;
  Fill(text, "{0}", a);
  Fill(text, "{1}", b);
  return text;
}

}  // namespace hl
