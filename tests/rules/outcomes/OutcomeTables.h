/*
 * Supplies the outcome suites with four config tables as JSON text, keyed by table name. The rows
 * are linked by id: an event's result list names a stats row and may name a cost row, from which
 * an amount is drawn. The suites' expected numbers are worked out from these values, so changing a
 * row here changes what several tests must expect.
 */
#pragma once
// The outcome suites' own event, stats, cost and achievement rows.
#include <map>
#include <string>

namespace hl::test {

// A result list starts with "1" for effects, "0" for none, or the id of an event to jump to. After
// "1", element 2 (from 0) is the income, element 3 the stats row and element 4 the money. An
// income or money that matches a cost row's id is drawn from that row; otherwise it is taken as
// written, like -300.
inline std::map<std::string, std::string> OutcomeTables() {
  // A stats list starting with 0 kills when more follows, as [0, 5] does, while a lone [0] changes
  // nobody. Cost sections exclude their upper end, so [-1500, -1499] can give -1500 alone. Event
  // 20001's sixth list names stats row 99, which is absent on purpose for the missing-row test.
  return {
      {"GameEvent", R"({"datas": [
  {"ID": 20001, "EventType": 8, "Title": "日常", "EventText": "xx的一天",
   "ResultIndex1": ["1", "t", "0", "10", "0"], "ResultIndex2": ["1", "t", "-300", "11", "0"],
   "ResultIndex3": ["1", "t", "0", "12", "1002"], "ResultIndex4": ["0"], "ResultIndex5": ["10150", "t"],
   "ResultIndex6": ["1", "t", "1002", "99", "0"], "ResultIndex7": ["1", "t", "1002", "11", "0"],
   "ResultIndex8": ["1", "t", "0", "14", "0"]},
  {"ID": 10041, "EventType": 5, "Title": "婚礼", "ResultIndex1": ["1", "t", "0", "11", "0"],
   "ResultIndex5": ["1", "t", "0", "11", "0"]},
  {"ID": 10121, "EventType": 13, "Title": "寿终", "ResultIndex1": ["1", "t", "0", "13", "1003"]},
  {"ID": 10048, "EventType": 7, "Title": "生子", "ResultIndex1": ["1", "t", "0", "1", "0"]},
  {"ID": 10050, "EventType": 3, "Title": "取名", "ResultIndex3": ["1", "t", "0", "1", "-500"]},
  {"ID": 10123, "EventType": 8, "Title": "宠物", "ResultIndex1": ["1", "t", "0", "1", "0"]},
  {"ID": 10005, "EventType": 9, "Title": "就业", "ResultIndex1": ["1", "t", "0", "1", "0"]},
  {"ID": 10006, "EventType": 2, "Title": "专业", "ResultIndex1": ["1", "t", "0", "1", "0"]},
  {"ID": 10007, "EventType": 2, "Title": "毕业", "ResultIndex1": ["1", "t", "0", "1", "0"]},
  {"ID": 10080, "EventType": 8, "Title": "失业", "ResultIndex3": ["1", "t", "0", "1", "0"]},
  {"ID": 10130, "EventType": 18, "Title": "贷款", "ResultIndex1": ["1", "t", "0", "1", "0"],
   "ResultIndex3": ["1", "t", "0", "1", "0"], "ResultIndex5": ["1", "t", "0", "1", "0"]},
  {"ID": 20019, "EventType": 19, "Title": "还贷", "ResultIndex1": ["1", "t", "0", "1", "0"]},
  {"ID": 20015, "EventType": 15, "Title": "广告", "ResultIndex1": ["1", "t", "0", "1", "0"]},
  {"ID": 20011, "EventType": 11, "Title": "投资", "ResultIndex1": ["1", "t", "0", "1", "0"],
   "ResultIndex2": ["1", "t", "0", "1", "0"], "ResultIndex5": ["1", "t", "0", "1", "0"]},
  {"ID": 10249, "EventType": 12, "Title": "退休", "ResultIndex1": ["1", "t", "200", "1", "0"],
   "ResultIndex3": ["1", "t", "200", "1", "0"], "ResultIndex5": ["1", "t", "200", "1", "0"]},
  {"ID": 10117, "EventType": 12, "Title": "退休", "ResultIndex1": ["1", "t", "200", "1", "0"]},
  {"ID": 10116, "EventType": 12, "Title": "返聘", "ResultIndex1": ["1", "t", "300", "1", "0"]},
  {"ID": 20006, "EventType": 6, "Title": "相亲", "ResultIndex1": ["1", "t", "0", "11", "0"]},
  {"ID": 20016, "EventType": 16, "Title": "抑郁", "ResultIndex1": ["1", "t", "0", "1", "0"]}
]})"},
      {"GameEventStats", R"({"datas": [
  {"ID": 1, "RoleStatsOne": [1, 0, 0, 0, 0, 0]},
  {"ID": 10, "RoleStatsOne": [1, 5, 10, -10, 0, 0], "RoleStatsTwo": [0]},
  {"ID": 11, "RoleStatsOne": [1, 0, 0, 0, 0, 0], "RoleStatsTwo": [1, 0, 0, 0, 0, 0]},
  {"ID": 12, "RoleStatsOne": [0, 5], "RoleStatsTwo": [1, 0, 0, 0, -3, 0]},
  {"ID": 13, "RoleStatsOne": [1, 0, 0, 0, -10, 0]},
  {"ID": 14, "RoleStatsOne": [1, 0, 0, 0, 0, 0], "RoleStatsTwo": [1, 0, 0, 0, 0, 0],
   "RoleStatsThree": [1, 0, 0, 0, 0, 0], "RoleStatsFour": [1, 0, 0, 0, 0, 0], "RoleStatsFive": [1, 0, 0, 0, 0, 0],
   "RoleStatsSix": [1, 6, 0, 0, 0, 0], "RoleStatsSeven": [1, 0, 7, 0, 0, 0]}
]})"},
      {"GameEventCost", R"({"datas": [{"ID": 1002, "Section": [100, 301]}, {"ID": 1003, "Section": [-1500, -1499]}]})"},
      {"GameAcheve", R"({"datas": [{"ID": 5, "AcheveNum": 3}, {"ID": 9, "AcheveNum": 6}]})"},
  };
}

}  // namespace hl::test
