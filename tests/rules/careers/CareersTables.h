/*
 * Supplies four config tables, as JSON text keyed by table name, which the interview and notice
 * tests return from their Tables() override. The rows refer to one another by number: an event's
 * EventChance picks a GameEventChance row, and the fourth item of a ResultIndex list picks the
 * GameEventStats row that the result applies. GameLanguage holds the patterns whose {0} the offer
 * lines fill in.
 */
#pragma once
#include <map>
#include <string>

namespace hl::test {

// Builds a new map on each call, so a caller may change its copy freely. It is inline because more
// than one test source includes this header.
inline std::map<std::string, std::string> CareersTables() {
  // Passing event 10081 applies stats row 20 and failing it row 21, so a number changed here
  // changes what the tests expect. Stats row 23 holds the smallest int, whose size has no positive
  // int counterpart.
  return {
      {"GameEvent", R"({"datas": [
  {"ID": 10081, "EventType": 10, "Title": "面试", "EventText": "xx去面试", "BAds": [0, 0, 1, 2],
   "EventOptions": ["应聘", "放弃", "换一个", "换行业"], "Chance": [0, 0, 0, 0], "EventChance": [501, 0, 0, 0],
   "ResultIndex1": ["1", "xx通过了", "0", "20", "0"], "ResultIndex2": ["1", "xx没通过", "0", "21", "0"]},
  {"ID": 10082, "EventType": 10, "Title": "内推", "BAds": [0, 0], "Chance": [0, 0], "EventChance": [0, 0],
   "ResultIndex1": ["0"], "ResultIndex2": ["1", "t", "0", "21", "0"]},
  {"ID": 10121, "EventType": 13, "Title": "寿终", "EventText": "xx走了，po很难过",
   "ResultIndex1": ["1", "t", "0", "22", "0"]},
  {"ID": 10122, "EventType": 13, "Title": "寿终", "EventText": "xx走了",
   "ResultIndex1": ["1", "t", "0", "23", "0"]},
  {"ID": 10246, "EventType": 25, "Title": "宠物走了", "EventText": "xx的宠物走了",
   "ResultIndex1": ["1", "t", "0", "22", "0"]},
  {"ID": 20016, "EventType": 16, "Title": "抑郁", "ResultIndex1": ["1", "xx和po都累了", "0", "22", "0"]}
]})"},
      {"GameEventChance", R"({"datas": [
  {"ID": 501, "Chance": 500, "ChanceNumber": [0, 0, 0, 0], "Stats": [0, 0, 0, 0], "Operation": 0},
  {"ID": 502, "Chance": 0, "ChanceNumber": [0, 0, 0, 0], "Stats": [0, 1, 0, 0], "Operation": 0},
  {"ID": 503, "Chance": 0, "ChanceNumber": [0, 0, 4, 0], "Stats": [0, 0, 1, 0], "Operation": 1},
  {"ID": 504, "Chance": 0, "ChanceNumber": [0, 0, 0, 0], "Stats": [0, 0, 0, 0], "Operation": 0}
]})"},
      {"GameEventStats", R"({"datas": [
  {"ID": 20, "RoleStatsOne": [1, 0, 0, 0, 5, 10]},
  {"ID": 21, "RoleStatsOne": [1, 0, 0, -30, 0, 0]},
  {"ID": 22, "RoleStatsOne": [1, 5, 0, -10, 0, 0]},
  {"ID": 23, "RoleStatsOne": [1, 0, 0, -2147483648, 0, 0]}
]})"},
      {"GameLanguage", R"({"datas": [
  {"ID": 1, "NameStr": "zgzgongzi", "ChineseSimplified": "工资：{0}"},
  {"ID": 2, "NameStr": "zgzzhuanyeblue", "ChineseSimplified": "<color=#0000FF>专业：{0}</color>"},
  {"ID": 3, "NameStr": "zgzzhuanyered", "ChineseSimplified": "<color=#FF0000>专业：{0}</color>"},
  {"ID": 4, "NameStr": "zgzdaxueblue", "ChineseSimplified": "<color=#0000FF>大学：{0}</color>"},
  {"ID": 5, "NameStr": "zgzdaxuered", "ChineseSimplified": "<color=#FF0000>大学：{0}</color>"},
  {"ID": 6, "NameStr": "zgzshuliandublue", "ChineseSimplified": "熟练度：{0}"},
  {"ID": 7, "NameStr": "zgzwork", "ChineseSimplified": "职位："}
]})"},
  };
}

}  // namespace hl::test
