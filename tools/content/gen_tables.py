#!/usr/bin/env python3
"""Writes the twelve non-event content tables under content/tables/.

The data lives here as plain Python structures so that balance changes are
made in one readable place; the JSON files are generated and committed.
Run from anywhere:  python3 tools/content/gen_tables.py [--key-list PATH]
Then check:         python3 tools/content/check_tables.py

Each table file is {"datas": [row, ...]} with the row keys in the record's
field order. Numeric cells that the game reads as "list of string" are
written as decimal strings.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from tables_text import LANGUAGE_ROWS  # noqa: E402  (texts kept in their own module)

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "content", "tables")


def s(values):
    """A 'list of string' cell from numbers."""
    return [str(v) for v in values]


def write_table(name, rows):
    # One row per line: diffs of a balance change stay one line per row.
    lines = ['{"datas": [']
    for i, row in enumerate(rows):
        sep = "," if i + 1 < len(rows) else ""
        lines.append("  " + json.dumps(row, ensure_ascii=False) + sep)
    lines.append("]}")
    path = os.path.join(OUT_DIR, name + ".json")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return path


# ---------------------------------------------------------------------------
# GameBasics: start of a new family.
# 3000 is about one year of a young couple's savings; the first business
# (a 3000 snack stall) becomes affordable around the time buildings unlock.
BASICS = [
    {"ID": 1, "LovePoint": 5, "Gold": 3000, "BeginTime": "19900101"},
]

# ---------------------------------------------------------------------------
# GameInitStats: ID is the kind of member (1 family line, 2 spouse, 3 newborn).
# Stat cells: [a, b] draws a..b-1, so 101 reaches the maximum of 100.
INIT_STATS = [
    {"ID": 1, "InitYare": s([22]), "Health": s([70, 101]), "Intelligence": s([40, 120]),
     "Charm": s([40, 120]), "Happy": s([60, 101]), "Proficiency": s([5, 30]), "Money": 0},
    # A spouse is 3 years younger to 3 years older than the partner.
    {"ID": 2, "InitYare": s([-3, 3]), "Health": s([60, 101]), "Intelligence": s([30, 120]),
     "Charm": s([50, 140]), "Happy": s([50, 101]), "Proficiency": s([5, 30]), "Money": 0},
    # A baby costs 20..30 a month; the yearly growth of child costs takes a
    # 17-year-old to about 80..125, so three teenagers weigh on a young couple.
    {"ID": 3, "InitYare": s([1]), "Health": s([70, 101]), "Intelligence": s([20, 80]),
     "Charm": s([20, 80]), "Happy": s([70, 101]), "Proficiency": s([0, 1]), "Money": -20},
]

# ---------------------------------------------------------------------------
# GameRoleName: one boy's name, one girl's name and one family name per row.
BOY_NAMES = """
子轩 浩然 宇航 俊杰 明哲 嘉懿 思远 博文 天佑 睿泽
皓轩 梓豪 铭宇 承泽 子墨 一鸣 文昊 晨阳 泽楷 修远
立诚 景行 君浩 嘉树 致远 鹏飞 志强 建华 国栋 少杰
晓东 永康 家豪 海洋 宏伟 振宇 凯文 俊熙 宸宇 奕辰
煜祺 瑞霖 明轩 浩宇 星辰 云帆 清扬 乐天 书恒 绍钧
瀚文 昊然 嘉铭 子安 若愚 泽宇 思聪 宇轩 逸飞 伟诚
锦程 德润 佳乐 安邦 振华 光耀 长青 卓然 峻熙 皓宇
宏博 辰逸 沐阳 知行 怀瑾 弘毅 子健 耀华 文博 建国
正阳 旭东 启明 向阳 晨风 远航 天宇 明远 浩天 俊逸
博涛 雨泽 春晖 鸿飞 景瑞 一帆 航宇 睿哲 泽远 子骞
奕泽 家骏 承志 俊豪 志远 晟睿 嘉佑 伯远 仲谋 思齐
文轩 子豪 亦凡 明朗 毅然 乐山 青松 浩初 星河 知远
""".split()

GIRL_NAMES = """
梓涵 欣怡 诗涵 雨桐 可馨 思琪 佳怡 语嫣 若汐 梦瑶
雨萱 紫萱 欣妍 婉清 晓萱 芷若 静怡 安琪 心怡 雅琴
诗雨 思雨 梦琪 忆柳 慕青 问兰 尔岚 初夏 沛菡 曼文
乐菱 惜文 新柔 语蓉 海安 语琴 从彤 傲晴 语兰 碧彤
元霜 紫寒 妙彤 南莲 雨寒 如萱 若南 寻真 向珊 慕灵
以蕊 雪柳 秋岚 晓彤 美琳 丽娜 婷婷 雅婷 佳琪 子萱
一诺 依诺 悦然 书瑶 沐晴 清妍 可欣 欣然 语桐 思彤
雨欣 嘉怡 婧琪 晨曦 芊芊 韵寒 乐瑶 瑾萱 月婵 若曦
诗琪 雅静 慧敏 秀英 玉兰 桂芳 丽华 淑贞 春燕 海燕
红梅 晓梅 文静 小雨 星月 念慈 舒然 知夏 听雨 映雪
采薇 清欢 安宁 若兰 素心 云舒 锦瑟 宛如 静姝 朵朵
念念 悠然 晴川 小满 予希 语夏 梦溪 秋月 暖暖 千寻
""".split()

FAMILY_NAMES = """
王 李 张 刘 陈 杨 黄 赵 吴 周 徐 孙 马 朱 胡 郭 何 高 林 罗
郑 梁 谢 宋 唐 许 韩 冯 邓 曹 彭 曾 萧 田 董 袁 潘 于 蒋 蔡
余 杜 叶 程 苏 魏 吕 丁 任 沈 姚 卢 姜 崔 钟 谭 陆 汪 范 金
石 廖 贾 夏 韦 付 方 白 邹 孟 熊 秦 邱 江 尹 薛 闫 段 雷 侯
龙 史 陶 黎 贺 顾 毛 郝 龚 邵 万 钱 严 覃 武 戴 莫 孔 向 汤
常 温 康 施 文 牛 樊 葛 邢 安 齐 易 欧阳 司马 上官 诸葛 东方 慕容
令狐 皇甫 公孙 长孙 宇文 夏侯 南宫 端木
""".split()

NAME_ROWS = 120

# ---------------------------------------------------------------------------
# GameSchool: ID = SchoolID = level. Within a level the schools run from
# modest to prestigious: the job interview's college check treats a later
# college as meeting the requirement of an earlier one.
SCHOOLS = [
    (1, "小学", ["河畔小学", "青禾小学", "春苗小学", "向阳小学", "育英小学",
                 "明德小学", "星光实验小学", "启智外国语小学", "博雅实验小学", "云城师范附属小学"]),
    (2, "初中", ["河畔中学", "青禾初级中学", "新华初级中学", "育才中学", "启航中学",
                 "明德中学", "云城实验中学", "云城外国语学校", "博雅中学", "云城师范附属中学"]),
    (3, "高中", ["城郊高级中学", "云城第三中学", "云城第二中学", "育才高级中学", "明德高级中学",
                 "云城第一中学", "云城实验高中", "外国语高级中学", "博雅高级中学", "省立云城中学"]),
    (4, "大学", ["云城职业技术学院", "云城学院", "江南理工学院", "北川师范大学", "东海财经大学",
                 "南岭医科大学", "西山工业大学", "云城大学", "华夏科技大学", "京华大学"]),
]

# ---------------------------------------------------------------------------
# GameOccupation. ID == Profession; ids 1..8 need no college and are never
# locked (the interview's "another trade" re-roll for a member without
# college draws ids 1..8 without checking locks).
#
# Pay tiers, per game month:
#   trade  : no college,           ~90..180, small title bonuses
#   college: needs a major,        ~150..290
#   locked : unlocked by births,   ~220..420, the reward for a big family
# RoleProficiency (bonus when hired at a level) and ProficiencyMoney (raise
# at each promotion) have one entry per proficiency level 0..5.
TIER_BONUS = {
    "trade":   ([0, 15, 30, 50, 80, 120], [0, 10, 15, 25, 35, 50]),
    "college": ([0, 20, 45, 75, 110, 160], [0, 15, 25, 40, 55, 80]),
    "locked":  ([0, 30, 60, 100, 150, 220], [0, 20, 35, 55, 80, 120]),
}
# Living cost of an adult who has no job (also used after a dismissal).
BASIC_MONEY = {"trade": [-35, -15], "college": [-40, -15], "locked": [-45, -20]}

# (id, name, tier, achievement id, working money, [majors], [title per level 0..5])
OCCUPATIONS = [
    (1, "快递员", "trade", 0, [90, 150], [],
     ["快递新人", "快递员", "资深快递员", "片区组长", "网点主管", "区域经理"]),
    (2, "厨师", "trade", 0, [100, 170], [],
     ["帮厨", "厨师", "大厨", "主厨", "行政主厨", "餐饮总监"]),
    (3, "司机", "trade", 0, [95, 160], [],
     ["实习司机", "司机", "资深司机", "车队队长", "调度主管", "运输经理"]),
    (4, "理发师", "trade", 0, [90, 160], [],
     ["洗发助理", "理发师", "发型师", "首席发型师", "门店店长", "造型总监"]),
    (5, "保安", "trade", 0, [85, 140], [],
     ["保安员", "保安", "保安班长", "保安队长", "安保主管", "安保经理"]),
    (6, "营业员", "trade", 0, [90, 150], [],
     ["见习营业员", "营业员", "金牌营业员", "柜组长", "门店店长", "区域店长"]),
    (7, "装修师傅", "trade", 0, [100, 175], [],
     ["装修学徒", "装修工", "装修师傅", "工长", "项目经理", "装饰公司老板"]),
    (8, "车间工人", "trade", 0, [95, 160], [],
     ["学徒工", "操作工", "技术工人", "班组长", "车间主任", "生产厂长"]),
    (9, "教师", "college", 0, [150, 240], ["汉语言文学", "数学与应用数学", "教育学"],
     ["实习教师", "二级教师", "一级教师", "高级教师", "教研组长", "校长"]),
    (10, "医生", "college", 0, [180, 290], ["临床医学", "口腔医学", "中医学"],
     ["实习医生", "住院医师", "主治医师", "副主任医师", "主任医师", "院长"]),
    (11, "护士", "college", 0, [150, 230], ["护理学", "助产学"],
     ["实习护士", "护士", "护师", "主管护师", "护士长", "护理部主任"]),
    (12, "会计", "college", 0, [150, 250], ["会计学", "财务管理", "审计学"],
     ["出纳", "会计", "主管会计", "财务经理", "财务总监", "首席财务官"]),
    (13, "工程师", "college", 0, [170, 280], ["土木工程", "机械工程", "电气工程及其自动化"],
     ["见习技术员", "助理工程师", "工程师", "高级工程师", "总工程师", "技术副总"]),
    (14, "记者", "college", 0, [150, 250], ["新闻学", "传播学"],
     ["实习记者", "记者", "主任记者", "首席记者", "编辑部主任", "总编辑"]),
    (15, "设计师", "college", 0, [150, 260], ["视觉传达设计", "美术学", "数字媒体艺术"],
     ["设计助理", "设计师", "资深设计师", "设计主管", "艺术总监", "创意总监"]),
    (16, "市场专员", "college", 0, [150, 260], ["市场营销", "广告学"],
     ["市场助理", "市场专员", "市场主管", "市场经理", "市场总监", "营销副总"]),
    (17, "银行职员", "college", 0, [160, 270], ["金融学", "经济学"],
     ["柜员", "客户经理", "理财经理", "支行副行长", "支行行长", "分行行长"]),
    (18, "科研人员", "college", 0, [160, 260], ["物理学", "化学", "生物科学"],
     ["科研助理", "助理研究员", "副研究员", "研究员", "课题组长", "研究所所长"]),
    (19, "翻译", "college", 0, [150, 260], ["英语", "日语", "法语"],
     ["翻译助理", "笔译员", "口译员", "高级翻译", "同声传译", "翻译总监"]),
    (20, "公务员", "college", 0, [150, 230], ["行政管理", "公共事业管理", "社会学"],
     ["科员", "副科长", "科长", "副处长", "处长", "局长"]),
    (21, "药剂师", "locked", 3, [230, 360], ["药学", "中药学"],
     ["药剂员", "药师", "主管药师", "副主任药师", "主任药师", "药学部主任"]),
    (22, "企业高管", "locked", 4, [250, 400], ["工商管理", "人力资源管理"],
     ["管理培训生", "部门主管", "部门经理", "总监", "副总裁", "总裁"]),
    (23, "律师", "locked", 6, [240, 390], ["法学", "知识产权"],
     ["律师助理", "执业律师", "资深律师", "合伙人", "高级合伙人", "律所主任"]),
    (24, "程序员", "locked", 7, [250, 400], ["计算机科学与技术", "软件工程", "人工智能"],
     ["实习程序员", "开发工程师", "高级开发工程师", "技术专家", "架构师", "技术总监"]),
    (25, "音乐人", "locked", 8, [230, 400], ["音乐表演", "作曲与作曲技术理论"],
     ["街头歌手", "驻唱歌手", "签约音乐人", "知名音乐人", "金曲制作人", "音乐大师"]),
    (26, "建筑师", "locked", 2, [230, 370], ["建筑学", "城乡规划"],
     ["绘图员", "助理建筑师", "建筑师", "主创建筑师", "设计总监", "设计院院长"]),
    (27, "心理咨询师", "locked", 1, [220, 350], ["心理学", "应用心理学"],
     ["咨询助理", "三级咨询师", "二级咨询师", "一级咨询师", "咨询中心主任", "心理学专家"]),
    (28, "儿科医生", "locked", 10, [260, 420], ["儿科学"],
     ["儿科住院医师", "儿科主治医师", "儿科副主任医师", "儿科主任医师", "儿科主任", "儿童医院院长"]),
]


def occupation_rows():
    rows = []
    for oid, name, tier, ach, working, majors, titles in OCCUPATIONS:
        bonus, raise_ = TIER_BONUS[tier]
        if majors:
            spec_ids = s(oid * 100 + k + 1 for k in range(len(majors)))
            spec_names = list(majors)
        else:
            # A first specialty id of 0 marks a trade that needs no college.
            spec_ids, spec_names = ["0"], ["无"]
        rows.append({
            "ID": oid,
            "Profession": oid,
            "ProfessionName": name,
            "OccupationID": oid,
            "OccupationName": list(titles),
            "SpecialtyID": spec_ids,
            "SpecialtyName": spec_names,
            "WorkingMoney": s(working),
            "RoleProficiency": s(bonus),
            "ProficiencyMoney": s(raise_),
            "BasicMoney": s(BASIC_MONEY[tier]),
            "AcheveID": ach,
        })
    return rows

# ---------------------------------------------------------------------------
# Buildings.
HOME = 1
DINING, SHOP, MALL, INTERNET, COFFEE, GARMENT, OUTFIT, FITNESS, CINEMA = range(2, 11)

# GameHose: map sites in map order (tile i shows site i). Site 1 must be the
# starting home: the tutorial points at the first tile and opens it as a home.
# (site id, kind, level when bought or given, owned from the start)
SITES = [
    (1, HOME, 1, 1),
    (2, DINING, 1, 0),
    (3, SHOP, 1, 0),
    (4, COFFEE, 1, 0),
    (5, HOME, 1, 0),
    (6, INTERNET, 1, 0),
    (7, GARMENT, 1, 0),
    (8, OUTFIT, 1, 0),
    (9, HOME, 2, 0),
    (10, FITNESS, 1, 0),
    (11, MALL, 1, 0),
    (12, CINEMA, 1, 0),
]

LEVELS = 10

HOME_NAMES = ["小平房", "温馨小屋", "两居室", "三居室", "复式公寓",
              "花园洋房", "独栋别墅", "湖畔别墅", "家族大宅", "家族庄园"]
# The starting home holds a young family with its grandparents; a bigger one is
# the way to a family of a dozen and more (a crowded home costs happiness every year).
HOME_CAPACITY = [16, 17, 18, 19, 20, 21, 22, 23, 24, 26]
# Price of buying a home at this level, and of raising it to the next one.
HOME_PRICE = [2000, 3500, 6000, 9000, 14000, 20000, 30000, 45000, 65000, 90000]

# Posts of a business: position p uses the p-th post kind, so a level-up
# only appends posts and a worker's post never changes under them.
BUSINESS_POSTS = [2, 2, 3, 3, 4, 4, 5, 5, 6, 6]

# Per business: level-1 price, pay scale of its posts, the ten level names
# and its six post kinds (name, stat: 1 intelligence 2 charm 3 health 4 happiness).
BUSINESSES = {
    DINING: (3000, 1.0,
             ["路边小吃摊", "小吃店", "家常菜馆", "特色餐馆", "风味酒楼",
              "品牌餐厅", "连锁餐厅", "星级酒楼", "美食城", "餐饮集团"],
             [("服务员", 2), ("厨师", 3), ("收银员", 1), ("主厨", 3), ("大堂经理", 2), ("店长", 1)]),
    SHOP: (4000, 1.0,
           ["街角小卖部", "便利店", "社区超市", "生鲜超市", "连锁便利店",
            "中型超市", "大型超市", "连锁超市", "仓储超市", "零售集团"],
           [("理货员", 3), ("收银员", 1), ("导购员", 2), ("采购员", 1), ("客服主管", 4), ("店长", 1)]),
    MALL: (15000, 1.5,
           ["小商品市场", "购物街铺", "商业广场", "购物中心", "百货商场",
            "城市商场", "大型商场", "奥特莱斯", "城市综合体", "商业集团"],
           [("导购员", 2), ("保洁员", 3), ("客服专员", 4), ("招商专员", 2), ("运营主管", 1), ("商场经理", 1)]),
    INTERNET: (6000, 1.1,
               ["小网吧", "网吧", "网咖", "电竞网咖", "电竞馆",
                "电竞中心", "电竞俱乐部", "电竞场馆", "电竞基地", "电竞集团"],
               [("网管", 1), ("前台", 2), ("保洁员", 3), ("电竞教练", 1), ("赛事主持", 2), ("网咖店长", 4)]),
    COFFEE: (4500, 1.1,
             ["咖啡小摊", "咖啡小店", "街角咖啡馆", "书香咖啡馆", "精品咖啡馆",
              "咖啡烘焙坊", "连锁咖啡馆", "咖啡旗舰店", "咖啡庄园", "咖啡集团"],
             [("服务员", 2), ("咖啡师", 4), ("甜点师", 3), ("烘焙师", 3), ("首席咖啡师", 4), ("店长", 1)]),
    GARMENT: (8000, 1.2,
              ["裁缝铺", "服装小店", "成衣店", "服装专卖店", "品牌服装店",
               "服装工作室", "服装工厂", "时装品牌", "时装旗舰店", "服装集团"],
              [("裁缝", 3), ("导购员", 2), ("设计助理", 1), ("版型师", 1), ("时装设计师", 4), ("品牌经理", 2)]),
    OUTFIT: (10000, 1.3,
             ["饰品小摊", "饰品店", "精品店", "配饰专卖店", "潮流饰品店",
              "珠宝店", "品牌珠宝店", "珠宝旗舰店", "珠宝会所", "珠宝集团"],
             [("导购员", 2), ("收银员", 1), ("搭配师", 2), ("首饰工匠", 3), ("珠宝鉴定师", 1), ("店长", 2)]),
    FITNESS: (12000, 1.3,
              ["健身角", "健身房", "健身工作室", "健身中心", "运动会所",
               "综合健身馆", "连锁健身房", "运动中心", "健康运动城", "健身集团"],
              [("前台", 2), ("健身教练", 3), ("瑜伽老师", 4), ("营养师", 1), ("私人教练", 3), ("馆长", 4)]),
    CINEMA: (20000, 1.6,
             ["露天影院", "小放映厅", "私人影院", "电影院", "数字影城",
              "巨幕影城", "星级影城", "连锁影城", "影视基地", "影业集团"],
             [("检票员", 4), ("售票员", 2), ("放映员", 1), ("影厅主管", 3), ("活动策划", 4), ("影城经理", 1)]),
}

# Pay of a post kind by position, before the business's pay scale: [floor, pay at stat 100].
POST_PAY = [[60, 240], [60, 240], [60, 240], [80, 320], [80, 320], [100, 400]]

# Economy of a business level L (1-based):
#   price(L)   = P1 * 1.5^(L-1)   (buy at L, or raise L -> L+1)
#   max(L)     = P1 / 30 * 1.48^(L-1)   full staff at stat 100
#   min(L)     = max(L) / 5         no staff at all
# A fully staffed level-1 business pays for itself in about 2.5 game years,
# an empty one in about 12; each level-up pays back in 5..6.5 years when full
# (7..9.5 at typical stats), so upgrades stay worth it but never beat new sites.
PRICE_GROWTH = 1.5
INCOME_GROWTH = 1.48
PAYBACK_MONTHS = 30
EMPTY_SHARE = 0.2


def nice(value):
    """Round to two significant digits so prices read like prices."""
    v = int(round(value))
    if v < 100:
        return v
    digits = len(str(v)) - 2
    step = 10 ** digits
    return int(round(v / step)) * step


def hose_gold_id(kind, position):
    return kind * 100 + position + 1


def hose_gold_rows():
    rows = []
    for kind in sorted(BUSINESSES):
        _, scale, _, posts = BUSINESSES[kind]
        for p, (name, stat) in enumerate(posts):
            floor, top = POST_PAY[p]
            rows.append({
                "ID": hose_gold_id(kind, p),
                "Occp": name,
                "OccpStats": stat,
                "OccpGold": [int(round(floor * scale / 10.0)) * 10, int(round(top * scale / 10.0)) * 10],
            })
    return rows


def hose_config_rows():
    rows = []
    row_id = 1
    for level in range(1, LEVELS + 1):
        i = level - 1
        rows.append({
            "ID": row_id, "UtilID": HOME * 10 + i, "UtilName": HOME_NAMES[i],
            "UtilOccp": HOME_CAPACITY[i], "UpGold": HOME_PRICE[i],
            "MinGold": 0, "MaxGold": 0, "OccpID": [],
        })
        row_id += 1
    for kind in sorted(BUSINESSES):
        price1, _, names, _ = BUSINESSES[kind]
        for level in range(1, LEVELS + 1):
            i = level - 1
            posts = BUSINESS_POSTS[i]
            max_gold = nice(price1 / PAYBACK_MONTHS * INCOME_GROWTH ** i)
            rows.append({
                "ID": row_id, "UtilID": kind * 10 + i, "UtilName": names[i],
                "UtilOccp": posts, "UpGold": nice(price1 * PRICE_GROWTH ** i),
                "MinGold": nice(max_gold * EMPTY_SHARE), "MaxGold": max_gold,
                "OccpID": [hose_gold_id(kind, p) for p in range(posts)],
            })
            row_id += 1
    return rows


def hose_rows():
    return [{"ID": sid, "UnitID": kind, "UnitLv": lv, "UnitLock": lock}
            for sid, kind, lv, lock in SITES]

# ---------------------------------------------------------------------------
# GameLoveEvent: yearly offers bought with hearts. "xx" is the offer's member.
# Hearts come one per birth and five per advertisement, so 1-3 heart offers
# are everyday treats and 5-8 heart offers are rare, bigger lifts. The stat
# changes reach every member, so they stay small.
# (title, card text, money, intelligence, charm, health, happiness, result, hearts)
LOVE_EVENTS = [
    ("全家野餐", "xx提议周末去郊外野餐，全家人带上饭团和水果，在草地上晒了一下午太阳。",
     0, 0, 0, 2, 3, "阳光、微风和笑声装满了野餐篮，每个人都神清气爽。", 1),
    ("星空下的夜晚", "xx在阳台上架起望远镜，招呼全家一起看星星、找星座。",
     0, 2, 0, 0, 2, "大家认出了北斗七星，还许了好几个愿望，夜晚温柔又安静。", 1),
    ("家庭电影夜", "xx挑了一部温暖的老电影，全家人挤在沙发上，爆米花传来传去。",
     0, 0, 1, 0, 3, "电影散场时，大家还在热烈地讨论剧情，笑声久久不散。", 1),
    ("一起包饺子", "xx和好了面、调好了馅，喊全家人一起来包饺子。",
     0, 0, 2, 2, 3, "饺子形状各异，却个个香气扑鼻，一家人吃得心满意足。", 2),
    ("周末登山", "xx约全家人一起去爬附近的青山，听说山顶的风景特别美。",
     0, 0, 0, 5, 2, "登顶的那一刻，大家一起眺望远方，身体和心情都舒展开了。", 2),
    ("家庭读书会", "xx在客厅里摆满了书，提议每人挑一本，晚上轮流分享读后感。",
     0, 5, 1, 0, 1, "书香弥漫的夜晚，每个人都收获了新的知识和感悟。", 2),
    ("团圆年夜饭", "春节到了，xx张罗了一桌丰盛的年夜饭，全家人围坐在一起。",
     0, 0, 2, 2, 5, "红灯笼下，碰杯声和祝福声此起彼伏，这是最温暖的团圆。", 3),
    ("海边旅行", "xx订好了去海边的旅行，全家人都迫不及待地收拾起行李。",
     0, 2, 3, 4, 6, "踏浪、拾贝、看日落，这趟旅行成了全家最美的回忆。", 5),
    ("拍全家福", "xx约好了照相馆，全家人换上最好看的衣服，准备拍一张全家福。",
     0, 0, 4, 0, 3, "照片里每个人都笑得灿烂，被郑重地挂在了客厅正中央。", 2),
    ("阳台小花园", "xx买回一堆花苗，带着家人把阳台改造成了小花园。",
     0, 1, 0, 1, 3, "花开的时候满屋清香，大家的心情也跟着明媚起来。", 1),
    ("烘焙时光", "xx想学做蛋糕，全家人系上围裙，厨房里顿时热闹起来。",
     0, 2, 2, 0, 3, "蛋糕虽然烤得有点歪，甜甜的味道却让每个人都笑开了花。", 2),
    ("春日放风筝", "春风正好，xx带着全家人去广场放风筝。",
     0, 0, 0, 2, 3, "风筝越飞越高，大家的烦恼好像也被风吹走了。", 1),
    ("家庭音乐会", "xx翻出了尘封多年的吉他，提议办一场家庭音乐会。",
     0, 1, 4, 0, 4, "歌声、掌声和欢笑声填满了整个屋子，连邻居都来敲门点赞。", 3),
    ("温泉度假", "天气转凉，xx安排全家去山里泡温泉。",
     0, 0, 2, 6, 4, "热气氤氲中，疲惫一扫而空，大家都觉得浑身轻松。", 4),
    ("整理老照片", "xx翻出一箱老照片，全家人围在一起，听长辈讲过去的故事。",
     0, 2, 0, 0, 3, "泛黄的照片里藏着家族的来路，大家对这个家更有归属感了。", 1),
    ("社区志愿者", "xx报名了社区志愿服务，还带着家人一起去帮忙。",
     0, 1, 3, 1, 2, "帮助别人的感觉真好，邻居们都夸这一家人热心肠。", 2),
    ("旧物义卖", "xx把家里用不上的旧物收拾出来，在小区里摆了个义卖摊。",
     800, 0, 2, 0, 1, "旧物找到了新主人，还换来了一笔零花钱。", 2),
    ("阁楼里的宝贝", "xx在打扫阁楼时，发现了一个落满灰尘的旧木箱。",
     2500, 1, 0, 0, 3, "木箱里竟是一件老物件，经鉴定颇有收藏价值，家里小赚了一笔！", 6),
    ("幸运小奖", "xx随手买了一张福利彩票，全家人一起等着开奖。",
     1200, 0, 0, 0, 3, "中了一个小奖！虽然不多，却让全家人开心了好几天。", 3),
    ("远方来信", "远方的亲戚托人给xx捎来一封信和一个大红包。",
     1500, 0, 0, 0, 4, "信里满是牵挂和祝福，红包也让家里的日子更宽裕了。", 4),
    ("亲手做家具", "xx买来木料和工具，打算和家人一起亲手做一张餐桌。",
     0, 4, 0, 2, 2, "餐桌稳稳当当，每次围坐吃饭，大家都觉得格外自豪。", 3),
    ("学一门外语", "xx报名了一个外语兴趣班，鼓励家人一起学习。",
     0, 6, 2, 0, 0, "一家人用新学的外语互相问好，学习的热情越来越高。", 3),
    ("晨跑打卡", "xx决定每天早起晨跑，还拉上了全家人一起打卡。",
     0, 0, 0, 6, 1, "坚持了一个月，大家的精神头都比以前足了。", 2),
    ("家庭棋牌夜", "xx拿出象棋和跳棋，宣布今晚是家庭棋牌夜。",
     0, 3, 0, 0, 2, "棋盘上你来我往，输的人负责洗碗，大家玩得不亦乐乎。", 1),
    ("林间露营", "xx准备好了帐篷和睡袋，带全家去林间露营。",
     0, 1, 1, 4, 5, "篝火旁讲故事、数星星，大自然的夜晚让人难忘。", 4),
    ("为长辈祝寿", "家里长辈的生日到了，xx张罗着办一场热热闹闹的寿宴。",
     0, 0, 3, 1, 5, "寿桃、长寿面和祝福一样不少，长辈笑得合不拢嘴。", 3),
    ("中秋赏月", "中秋夜，xx在院子里摆上月饼和清茶，邀全家一起赏月。",
     0, 1, 1, 0, 4, "圆圆的月亮下，一家人说着心里话，团圆的滋味格外香甜。", 2),
    ("拜访恩师", "xx带着家人去看望多年前的老师，还准备了一份小礼物。",
     0, 4, 2, 0, 2, "老师十分欣慰，送给大家几句受用一生的叮嘱。", 2),
    ("厨艺大比拼", "xx提议来一场家庭厨艺大比拼，每人做一道拿手菜。",
     0, 2, 3, 2, 3, "一桌菜色香味俱全，评委们吃得赞不绝口，人人都有奖。", 3),
    ("端午包粽子", "端午节到了，xx泡好糯米、洗好粽叶，教大家包粽子。",
     0, 1, 1, 2, 3, "粽香飘满了屋子，大家约好明年还要一起包。", 2),
    ("家庭运动会", "xx在公园里组织了一场家庭运动会，有跳绳、接力和拔河。",
     0, 0, 3, 7, 5, "汗水与欢呼交织，每个人都收获了一枚自制的小奖牌。", 5),
    ("年终奖惊喜", "xx这一年的辛苦有了回报，一笔丰厚的奖金让全家决定好好庆祝。",
     3500, 0, 2, 2, 5, "一家人美美地吃了一顿大餐，剩下的钱也让生活更有底气。", 8),
    ("养一盆多肉", "xx带回几盆可爱的多肉植物，分给每位家人照顾。",
     0, 1, 0, 0, 2, "小小的多肉长得胖乎乎的，照顾它们成了全家的新乐趣。", 1),
    ("一起学画画", "xx买来画板和颜料，邀请全家一起画一幅家的模样。",
     0, 3, 3, 0, 3, "画里的家歪歪扭扭却五彩缤纷，被大家当成了传家宝。", 3),
]


def love_rows():
    rows = []
    for i, (title, text, money, intel, charm, health, happy, result, cost) in enumerate(LOVE_EVENTS, 1):
        rows.append({
            "ID": i, "Title": title,
            "EventText": [text] + s([money, intel, charm, health, happy]),
            "EventResult": result, "EventCost": cost,
        })
    return rows


# ---------------------------------------------------------------------------
# GameSave: slot 1 is the one the game plays; the others show what unlocks them.
# UnLock 0 free, 1 by advertisements (Money = how many), 2 paid (Money = price).
SAVES = [
    {"ID": 1, "UnLock": 0, "Money": 0},
    {"ID": 2, "UnLock": 1, "Money": 3},
    {"ID": 3, "UnLock": 1, "Money": 5},
    {"ID": 4, "UnLock": 2, "Money": 6},
]

# ---------------------------------------------------------------------------
# GameAcheve: ID == AcheveType (the card icon); thresholds count every child
# ever born, across games. 1 and 3 match the love and building unlocks; twins
# (5) and triplets (9) come once a player has raised a few generations.
ACHIEVEMENTS = [
    (1, "爱的结晶", "家族迎来了第一个孩子，爱心活动开启。解锁职业：心理咨询师。", 1),
    (2, "温暖的家", "累计诞生3个孩子，可以购买和经营建筑了。解锁职业：建筑师。", 3),
    (3, "药香世家", "累计诞生5个孩子，家族中有人对医药产生了兴趣。解锁职业：药剂师。", 5),
    (4, "持家有道", "累计诞生8个孩子，大家庭需要精打细算。解锁职业：企业高管。", 8),
    (5, "好事成双", "累计诞生12个孩子，之后的生育有机会迎来双胞胎。", 12),
    (6, "家规家训", "累计诞生16个孩子，家族立下了公正严明的家规。解锁职业：律师。", 16),
    (7, "数字时代", "累计诞生20个孩子，家族跟上了科技的脚步。解锁职业：程序员。", 20),
    (8, "音乐世家", "累计诞生25个孩子，家里总是充满歌声。解锁职业：音乐人。", 25),
    (9, "三喜临门", "累计诞生30个孩子，之后的生育有机会迎来三胞胎。", 30),
    (10, "儿孙满堂", "累计诞生40个孩子，子孙满堂，福泽绵长。解锁职业：儿科医生。", 40),
]


def acheve_rows():
    return [{"ID": aid, "AcheveTitle": title, "AcheveText": text, "AcheveType": aid, "AcheveNum": num}
            for aid, title, text, num in ACHIEVEMENTS]


# ---------------------------------------------------------------------------
def basics_rows():
    return [dict(r) for r in BASICS]


def init_stats_rows():
    return [dict(r) for r in INIT_STATS]


def role_name_rows():
    for label, pool in (("boy", BOY_NAMES), ("girl", GIRL_NAMES), ("family", FAMILY_NAMES)):
        if len(pool) < NAME_ROWS:
            raise SystemExit(f"only {len(pool)} {label} names, need {NAME_ROWS}")
    return [{"ID": i + 1, "BoyName": BOY_NAMES[i], "GrilName": GIRL_NAMES[i], "FamilyName": FAMILY_NAMES[i]}
            for i in range(NAME_ROWS)]


def school_rows():
    return [{"ID": lv, "SchoolID": lv, "SchoolGrade": grade, "SchoolName": list(names)}
            for lv, grade, names in SCHOOLS]


def language_rows():
    return [{"ID": i, "NameStr": key, "ChineseSimplified": cn, "ChineseTraditional": tw, "English": en}
            for i, (key, cn, tw, en, _use) in enumerate(LANGUAGE_ROWS, 1)]


TABLES = [
    ("GameBasics", basics_rows),
    ("GameInitStats", init_stats_rows),
    ("GameOccupation", occupation_rows),
    ("GameRoleName", role_name_rows),
    ("GameSchool", school_rows),
    ("GameHose", hose_rows),
    ("GameHoseConfig", hose_config_rows),
    ("GameHoseGold", hose_gold_rows),
    ("GameLanguage", language_rows),
    ("GameLoveEvent", love_rows),
    ("GameSave", lambda: [dict(r) for r in SAVES]),
    ("GameAcheve", acheve_rows),
]


STATIC_PREFIXES = ("Btn_", "Title_", "Label_", "Text_", "Tab_")


def write_language_key_list(path):
    """The key list that panel authors pick their static labels from."""
    lines = ["# Language keys", "",
             "Generated by tools/content/gen_tables.py from tools/content/tables_text.py; "
             "edit there, not here.",
             "Format texts take their one argument as {0}. Row texts of the other tables are "
             "Simplified Chinese only.",
             "Each line: key — use (Simplified Chinese / English)."]
    sections = [("Keys the game code looks up", lambda k: not k.startswith(STATIC_PREFIXES)),
                ("Static panel labels (set as the text widget's language key)",
                 lambda k: k.startswith(STATIC_PREFIXES))]
    for title, wanted in sections:
        groups = {}
        for key, cn, _tw, en, use in LANGUAGE_ROWS:
            if wanted(key):
                group, what = (part.strip() for part in use.split(":", 1))
                groups.setdefault(group, []).append(f"- `{key}` — {what} ({cn} / {en})")
        lines += ["", "## " + title]
        for group, entries in groups.items():
            lines += ["", "### " + group, ""] + entries
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main(argv):
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, build in TABLES:
        path = write_table(name, build())
        print("wrote", os.path.relpath(path, ROOT))
    # The key list for panel authors lives outside the tables; write it on request.
    if len(argv) == 3 and argv[1] == "--key-list":
        write_language_key_list(argv[2])
        print("wrote", argv[2])


if __name__ == "__main__":
    main(sys.argv)
