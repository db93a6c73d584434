/* Composes a few 720x1280 screens from the skin pieces, with real text, to
 * judge the style as a whole: sizes, 9-slice stretching, contrast. Not the
 * game's layouts (those are panel files); only a review aid.
 *
 * usage: mockup ASSETS_DIR OUT_PREFIX */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <string.h>

/* Everything is painted into one shared software surface, back to front, by helpers that take
   positions in screen pixels. main sets the asset folder, starts SDL and the font library and
   creates the surface before any helper runs. Each section paints a full-screen background, adds
   pieces with image() and text(), and writes the result with save(). Saving does not clear the
   surface, so a section can either continue on the last picture or cover it with a new background. */
static const char *assets;
static SDL_Surface *screen;
/* Cache indexed directly by point size, so a size must stay below 64. The calls here use sizes
   from 20 to 36. */
static TTF_Font *fonts[64];
static const char *font_path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

/* Tries the SVG first and then the PNG of the same name, so rel carries no extension. The caller
   owns the returned surface and must free it; NULL means neither could be loaded, after a message. */
static SDL_Surface *pic(const char *rel) {
    char path[512];
    snprintf(path, sizeof path, "%s/%s.svg", assets, rel);
    SDL_Surface *s = IMG_Load(path);
    if (!s) {
        snprintf(path, sizeof path, "%s/%s.png", assets, rel);
        s = IMG_Load(path);
    }
    if (!s) {
        fprintf(stderr, "missing %s\n", rel);
        return NULL;
    }
    SDL_Surface *r = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    /* Blending makes the transparent parts of a piece let the picture below show through, which
       the layering in main depends on. */
    SDL_SetSurfaceBlendMode(r, SDL_BLENDMODE_BLEND);
    return r;
}

static void blit(SDL_Surface *s, SDL_Rect src, SDL_Rect dst) {
    /* Slices can come out empty or negative, for instance when the target is no larger than its
       two borders together. Those are skipped and the others still drawn. */
    if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
    SDL_BlitScaled(s, &src, screen, &dst);
}

/* Draws rel stretched over (x,y,w,h); with border l,t,r,b > 0 as a 9-slice. */
static void image(const char *rel, int x, int y, int w, int h, int l, int t, int r, int b) {
    SDL_Surface *s = pic(rel);
    /* A missing piece leaves a gap in the picture and the rest of the mockup is still produced. */
    if (!s) return;
    /* A width or height of zero or less stands for the picture's own size. */
    if (w <= 0) w = s->w;
    if (h <= 0) h = s->h;
    if (l + r + t + b == 0) {
        blit(s, (SDL_Rect){0, 0, s->w, s->h}, (SDL_Rect){x, y, w, h});
    } else {
        /* The cut positions split the source into three columns and three rows, with the borders
           measured in source pixels. */
        int sx[4] = {0, l, s->w - r, s->w}, sy[4] = {0, t, s->h - b, s->h};
        /* The borders keep their size in the target, so only the middle stretches. A pill at 20,24
           of 250x64 with borders of 32 gives columns 20, 52, 238, 270 and rows 24, 56, 56, 88; its
           middle row has no height and is skipped by blit(). */
        int dx[4] = {x, x + l, x + w - r, x + w}, dy[4] = {y, y + t, y + h - b, y + h};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                blit(s, (SDL_Rect){sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]},
                     (SDL_Rect){dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
    }
    SDL_FreeSurface(s);
}

/* Expects a hash sign and six hex digits, and the result is always opaque. "#C9602F" gives red
   201, green 96 and blue 47. */
static unsigned hexcol(const char *hex, SDL_Color *c) {
    unsigned v = 0;
    sscanf(hex + 1, "%x", &v);
    c->r = v >> 16;
    c->g = (v >> 8) & 255;
    c->b = v & 255;
    c->a = 255;
    return v;
}

/* Text centred on cx (or left-aligned at x when cx < 0), outline in ol when given. */
static void text(const char *s, int x, int y, int size, const char *col, const char *ol, int centre) {
    /* Each size is opened on first use and then kept for later calls. The font file is a
       collection, and the last argument picks the face within it. */
    if (!fonts[size]) fonts[size] = TTF_OpenFontIndex(font_path, size, 2);
    /* Without the font the text is left out quietly and the pictures are still drawn. */
    if (!fonts[size]) return;
    SDL_Color c, o;
    hexcol(col, &c);
    SDL_Surface *t = TTF_RenderUTF8_Blended(fonts[size], s, c);
    int w = t->w;
    /* With centre set, x is the middle of the line: at x 360 a text 100 wide starts at 310.
       Otherwise x is its left edge. */
    int px = centre ? x - w / 2 : x;
    if (ol) {
        hexcol(ol, &o);
        SDL_Surface *u = TTF_RenderUTF8_Blended(fonts[size], s, o);
        /* Stamps the text in the outline colour at 25 offsets, up to two pixels each way, which
           together form a border around the letters. */
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                /* Made anew for every stamp because SDL_BlitSurface writes the clipped rectangle
                   back into it. */
                SDL_Rect d = {px + dx, y + dy, u->w, u->h};
                SDL_BlitSurface(u, NULL, screen, &d);
            }
        SDL_FreeSurface(u);
    }
    /* The fill colour goes on last, covering the middle of the stamps so that just their rim stays
       visible. */
    SDL_Rect d = {px, y, t->w, t->h};
    SDL_BlitSurface(t, NULL, screen, &d);
    SDL_FreeSurface(t);
}

static void save(const char *prefix, const char *name) {
    char path[512];
    /* The prefix and name are joined without a separator, so a folder prefix needs its own slash:
       "out/" and "main" give "out/main.png". */
    snprintf(path, sizeof path, "%s%s.png", prefix, name);
    IMG_SavePNG(screen, path);
    printf("%s\n", path);
}

static void node(int x, int y, const char *portrait, const char *bg, const char *badge, const char *age,
                 const char *name, const char *income) {
    /* One family card, with all offsets relative to its top left corner. The background goes first
       because the portrait and badge lie over it; the 120 wide portrait leaves 15 on each side of
       the 150 wide card. */
    image(bg, x, y, 150, 155, 0, 0, 0, 0);
    image(portrait, x + 15, y + 12, 120, 120, 0, 0, 0, 0);
    image(badge, x + 90, y - 10, 72, 43, 0, 0, 0, 0);
    /* The badge starts at x + 90 and is 72 wide, so its middle is x + 126, where the age is
       centred. */
    text(age, x + 126, y - 10, 26, "#FFFFFF", NULL, 1);
    /* The plate reaches five pixels past the card on both sides, which keeps its middle at x + 75,
       the centre of both texts below. */
    image("family/name_plate", x - 5, y + 160, 160, 64, 30, 30, 30, 30);
    text(name, x + 75, y + 160, 24, "#4A3428", NULL, 1);
    text(income, x + 75, y + 190, 20, "#338F1A", NULL, 1);
}

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s ASSETS_DIR OUT_PREFIX\n", argv[0]);
        return 2;
    }
    assets = argv[1];
    /* No subsystem is needed, since drawing happens on surfaces in memory and no window is opened. */
    SDL_Init(0);
    TTF_Init();
    screen = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);

    /* 1. Main screen with the tree and an event dialog on top. */
    image("ui/screen_bg", 0, 0, 720, 1280, 0, 0, 0, 0);
    image("ui/pill", 20, 24, 250, 64, 32, 32, 32, 32);
    image("icons/coin", 26, 28, 56, 56, 0, 0, 0, 0);
    text("$12.5K", 92, 34, 30, "#07911C", NULL, 0);
    image("ui/pill", 290, 24, 200, 64, 32, 32, 32, 32);
    image("icons/heart", 296, 28, 56, 56, 0, 0, 0, 0);
    text("36", 362, 34, 30, "#4A3428", NULL, 0);
    image("ui/btn_round", 600, 18, 100, 100, 0, 0, 0, 0);
    image("icons/settings", 622, 40, 56, 56, 0, 0, 0, 0);
    text("王家 · 第 12 年 3 月", 360, 110, 30, "#4A3428", NULL, 1);
    node(140, 200, "touxiang/nan/nan_1_4_1", "family/node_bg_boy", "family/badge_boy", "38", "王大明", "+$120/s");
    node(420, 200, "touxiang/nv/nv_4_4_1", "family/node_bg_girl", "family/badge_girl", "36", "李小花", "+$80/s");
    node(60, 520, "touxiang/nv/nv_4_2_1", "family/node_bg_girl", "family/badge_girl", "9", "王乐乐", "$0/s");
    node(290, 520, "touxiang/nan/nan_1_1_1", "family/node_bg_boy", "family/badge_boy", "2", "王小宝", "$0/s");
    node(520, 520, "touxiang/nan/nan_2_5_2", "family/node_bg_dark", "family/badge_dead", "81", "王爷爷", "$0/s");
    image("ui/tab_on", 20, 1180, 220, 88, 32, 32, 32, 8);
    text("家庭", 130, 1198, 30, "#FFFFFF", "#C9602F", 1);
    image("ui/tab_off", 250, 1180, 220, 88, 32, 32, 32, 8);
    text("恋爱", 360, 1200, 28, "#7A5F4E", NULL, 1);
    image("ui/tab_off", 480, 1180, 220, 88, 32, 32, 32, 8);
    text("建筑", 590, 1200, 28, "#7A5F4E", NULL, 1);
    save(argv[2], "main");

    /* There is no new background here: the dimming layer goes straight over the saved main screen,
       so the dialog appears with the tree behind it. */
    image("ui/dim", 0, 0, 720, 1280, 0, 0, 0, 0);
    image("ui/panel_bg", 40, 200, 640, 900, 56, 56, 56, 64);
    /* The title starts 30 pixels above the panel and so overlaps its top edge; it must be drawn
       after the panel. */
    image("ui/panel_title", 80, 170, 560, 104, 56, 40, 56, 48);
    text("上学了", 360, 186, 36, "#FFFFFF", "#C9602F", 1);
    image("ui/btn_close", 620, 180, 80, 80, 0, 0, 0, 0);
    image("touxiang/nv/nv_4_2_1", 300, 300, 120, 120, 0, 0, 0, 0);
    image("ui/panel_inset", 80, 440, 560, 200, 32, 32, 32, 32);
    text("王乐乐到了上学的年纪，", 110, 470, 28, "#4A3428", NULL, 0);
    text("要选哪所学校呢？", 110, 516, 28, "#4A3428", NULL, 0);
    text("School age: which school?", 110, 566, 26, "#7A5F4E", NULL, 0);
    image("ui/btn_option", 60, 670, 600, 124, 48, 40, 48, 48);
    text("公立小学", 100, 700, 30, "#4A3428", NULL, 0);
    image("ui/chance_pill", 490, 694, 140, 56, 28, 28, 28, 28);
    text("90%", 560, 700, 26, "#FFFFFF", NULL, 1);
    /* The three options show the normal, pressed and advertisement pieces under each other for
       comparison. The wide left border of the last one keeps that part of the piece from being
       stretched. */
    image("ui/btn_option_pressed", 60, 810, 600, 124, 48, 40, 48, 48);
    text("私立小学 ", 100, 848, 30, "#4A3428", NULL, 0);
    text("-$2.0K", 290, 848, 28, "#D71100", NULL, 0);
    image("ui/chance_pill", 490, 842, 140, 56, 28, 28, 28, 28);
    text("70%", 560, 848, 26, "#FFFFFF", NULL, 1);
    image("ui/btn_option_ad", 60, 950, 600, 124, 120, 40, 48, 48);
    text("看视频 必定成功", 150, 980, 30, "#4A3428", NULL, 0);
    save(argv[2], "event");

    /* 2. Result with stats, bars and buttons. */
    image("ui/screen_bg", 0, 0, 720, 1280, 0, 0, 0, 0);
    image("ui/dim", 0, 0, 720, 1280, 0, 0, 0, 0);
    image("ui/panel_bg", 40, 160, 640, 980, 56, 56, 56, 64);
    image("ui/panel_title", 80, 130, 560, 104, 56, 40, 56, 48);
    text("结果", 360, 146, 36, "#FFFFFF", "#C9602F", 1);
    /* The three arrays run in parallel, so an icon, its bar fill and its label must stand at the
       same index. */
    const char *stats[] = {"stat_zhis", "stat_meil", "stat_jiank", "stat_kuail", "stat_shul"};
    const char *fills[] = {"bar_fill_zhis", "bar_fill_meil", "bar_fill_jiank", "bar_fill_kuail", "bar_fill_shul"};
    const char *names[] = {"智力 +5", "魅力 +2", "健康 -3", "快乐 +10", "熟练 +1"};
    for (int i = 0; i < 5; ++i) {
        int y = 280 + i * 90;
        char rel[64];
        snprintf(rel, sizeof rel, "icons/%s", stats[i]);
        image(rel, 80, y, 64, 64, 0, 0, 0, 0);
        text(names[i], 160, y + 10, 28, "#4A3428", NULL, 0);
        image("ui/bar_track", 330, y + 14, 300, 36, 18, 18, 18, 18);
        snprintf(rel, sizeof rel, "ui/%s", fills[i]);
        /* The widths grow from 90 to 250 within the 300 wide track, to show the rounded ends at
           several lengths. */
        image(rel, 330, y + 14, 90 + i * 40, 36, 18, 18, 18, 18);
    }
    image("ui/row", 70, 740, 580, 130, 32, 32, 32, 36);
    image("icons/coin", 90, 770, 64, 64, 0, 0, 0, 0);
    text("收入 +$300/s", 170, 780, 30, "#07911C", NULL, 0);
    image("ui/toggle_on", 480, 770, 128, 72, 0, 0, 0, 0);
    image("ui/slider_track", 90, 910, 540, 24, 12, 12, 12, 12);
    image("ui/slider_fill", 90, 910, 320, 24, 12, 12, 12, 12);
    /* The fill ends at 410 and the knob's middle is at 412, so the knob covers the joint; both it
       and the track are centred at height 922. */
    image("ui/slider_knob", 380, 890, 64, 64, 0, 0, 0, 0);
    image("ui/btn_primary", 100, 990, 520, 120, 48, 40, 48, 48);
    text("确定", 360, 1016, 34, "#FFFFFF", "#C9602F", 1);
    save(argv[2], "result");

    /* 3. Building map. */
    image("ui/map_bg", 0, 0, 720, 1280, 0, 0, 0, 0);
    /* Larger than the screen and shifted left, so SDL clips it to the part from 200 to 920 of its
       width. Below height 1000 the first copy stays visible. */
    image("ui/map_bg", -200, 0, 2160, 1000, 0, 0, 0, 0);
    image("ui/pill", 20, 24, 250, 64, 32, 32, 32, 32);
    image("icons/coin", 26, 28, 56, 56, 0, 0, 0, 0);
    text("-2.5K", 92, 34, 30, "#D71100", NULL, 0);
    for (int i = 0; i < 6; ++i) {
        /* Three columns and two rows: index 4 falls in the second column of the second row, at
           255,540. */
        int x = 30 + (i % 3) * 225, y = 140 + (i / 3) * 400;
        int owned = i < 3;
        image(owned ? "icons/unit_green" : "icons/unit_grey", x, y, 210, 300, 40, 40, 40, 48);
        char rel[64];
        /* File numbers start at 1 and the second number depends on ownership: index 0 loads
           jianzhu_1_2 and index 3 loads jianzhu_4_1. */
        snprintf(rel, sizeof rel, "changjing/jianzhu_%d_%d", i + 1, owned ? 2 : 1);
        image(rel, x + 15, y + 10, 180, 180, 0, 0, 0, 0);
        text(owned ? (i == 0 ? "小屋" : i == 1 ? "餐厅" : "便利店") : (i == 3 ? "商场 $50K" : i == 4 ? "网吧 $8K" : "咖啡馆 $12K"),
             x + 105, y + 206, 26, "#4A3428", NULL, 1);
        text(owned ? "3/4" : "购买", x + 105, y + 244, 24, "#7A5F4E", NULL, 1);
        if (i == 0) image("icons/face_happy", x + 150, y + 12, 48, 48, 0, 0, 0, 0);
        /* The lock and the happy face share one corner but cannot collide, because the face
           belongs to index 0, which is owned. */
        if (!owned) image("icons/lock", x + 150, y + 12, 48, 48, 0, 0, 0, 0);
    }
    image("ui/toast", 80, 1000, 560, 120, 48, 48, 48, 48);
    text("生育 3 个孩子后解锁", 360, 1036, 30, "#FFFFFF", NULL, 1);
    image("guide/hand", 300, 330, 120, 120, 0, 0, 0, 0);
    save(argv[2], "map");

    /* 4. Loading. */
    image("ui/loading_bg", 0, 0, 720, 1280, 0, 0, 0, 0);
    image("icons/loading_ring", 310, 860, 100, 100, 0, 0, 0, 0);
    image("ui/bar_track", 120, 1000, 480, 36, 18, 18, 18, 18);
    /* A fill of 380 on a track of 480 is about 79 percent, close to the label below. */
    image("ui/bar_fill", 120, 1000, 380, 36, 18, 18, 18, 18);
    text("加载中 80%", 360, 1050, 28, "#4A3428", NULL, 1);
    /* The notice is laid over the finished loading screen, so one saved picture shows both. */
    image("ui/dim", 0, 0, 720, 1280, 0, 0, 0, 0);
    image("ui/panel_bg", 60, 260, 600, 760, 56, 56, 56, 64);
    image("ui/panel_title", 80, 230, 560, 104, 56, 40, 56, 48);
    text("隐私协议", 360, 246, 36, "#FFFFFF", "#C9602F", 1);
    image("ui/panel_inset", 100, 360, 520, 420, 32, 32, 32, 32);
    text("我们重视你的隐私……", 130, 390, 26, "#4A3428", NULL, 0);
    image("ui/btn_neutral", 100, 820, 250, 110, 48, 40, 48, 48);
    /* The text centres at 225 and 495 are the middles of the two 250 wide buttons, so moving a
       button means moving its label as well. */
    text("不同意", 225, 846, 30, "#4A3428", NULL, 1);
    image("ui/btn_secondary", 370, 820, 250, 110, 48, 40, 48, 48);
    text("同意", 495, 846, 32, "#FFFFFF", "#2A8572", 1);
    save(argv[2], "loading");

    SDL_FreeSurface(screen);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
