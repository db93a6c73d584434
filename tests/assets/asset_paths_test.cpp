// Proves that every picture, animation and clip the game loads by path is
// shipped, loads through SDL2_image, and is what its name says (a dead
// portrait is grey, an owned building differs from its for-sale look, the
// music is long enough to loop and the click is short).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets{HEARTHLINE_ASSETS_DIR};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class AssetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite() {
        IMG_Quit();
        SDL_Quit();
    }
};

// Loads a picture the way the resource loader does: "<path>.png", then "<path>.svg".
Surface loadPicture(const std::string& path) {
    for (const char* ext : {".png", ".svg"}) {
        fs::path file = kAssets / (path + ext);
        if (!fs::exists(file)) continue;
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        if (!raw) return nullptr;
        Surface rgba{SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0)};
        SDL_FreeSurface(raw);
        return rgba;
    }
    return nullptr;
}

struct PixelStats {
    int opaque = 0;          // pixels with alpha above half
    double saturation = 0;   // mean (max - min) channel spread of the opaque pixels, 0..255
};

PixelStats measure(SDL_Surface* s) {
    PixelStats st;
    double spread = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* p = row + x * 4;
            if (p[3] < 128) continue;
            ++st.opaque;
            spread += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
        }
    }
    st.saturation = st.opaque ? spread / st.opaque : 0;
    return st;
}

// Share of pixels that differ noticeably between two same-size pictures.
double differingShare(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return 1.0;
    int diff = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            int d = 0;
            for (int c = 0; c < 4; ++c) d += std::abs(int(ra[x + c]) - int(rb[x + c]));
            if (d > 40) ++diff;
        }
    }
    return double(diff) / (a->w * a->h);
}

std::vector<std::string> portraitPaths(int state) {
    std::vector<std::string> out;
    for (const char* sex : {"nan", "nv"})
        for (int n = 1; n <= 5; ++n)
            for (int p = 1; p <= 5; ++p)
                out.push_back(std::string("touxiang/") + sex + "/" + sex + "_" + std::to_string(n) + "_" +
                              std::to_string(p) + "_" + std::to_string(state));
    return out;
}

std::vector<std::string> namedPictures() {
    std::vector<std::string> out;
    for (int t = 1; t <= 9; ++t)
        for (int n = 1; n <= 2; ++n) out.push_back("changjing/jianzhu_" + std::to_string(t) + "_" + std::to_string(n));
    for (int s = 1; s <= 2; ++s)
        for (auto& p : portraitPaths(s)) out.push_back(p);
    // Scene pictures of the table loader, the member nodes, the map, the loading
    // screen and the guide, under the names the panels refer to.
    for (const char* p : {
             "icons/face_happy", "icons/face_unhappy", "icons/unit_grey", "icons/unit_green",
             "icons/stat_zhis", "icons/stat_meil", "icons/stat_jiank", "icons/stat_kuail", "icons/stat_shul",
             "icons/ach_love", "icons/ach_home", "icons/ach_yaoji", "icons/ach_guanli", "icons/ach_erbaby",
             "icons/ach_falv", "icons/ach_diannao", "icons/ach_yinyue", "icons/ach_sanbaby", "icons/ach_baby",
             "family/node_bg_boy", "family/node_bg_girl", "family/node_bg_dark",
             "family/badge_boy", "family/badge_girl", "family/badge_dead",
             "icons/loading_ring", "ui/bar_track", "ui/bar_fill", "ui/panel_bg", "ui/loading_bg",
             "guide/hand", "guide/mask", "icons/heart", "icons/coin", "icons/lock", "icons/ad",
             "icon/hearthline",
         })
        out.push_back(p);
    return out;
}

TEST_F(AssetTest, EveryNamedPictureLoadsAndDrawsSomething) {
    for (const auto& path : namedPictures()) {
        SCOPED_TRACE(path);
        Surface s = loadPicture(path);
        ASSERT_TRUE(s) << "missing or unreadable: " << IMG_GetError();
        EXPECT_GT(s->w, 0);
        EXPECT_GT(s->h, 0);
        // A picture that rasterises to nothing (bad path data) would load fine but show nothing.
        EXPECT_GT(measure(s.get()).opaque, 0);
    }
}

TEST_F(AssetTest, EveryShippedPictureParses) {
    // Catches a broken file that no path above names (skin pieces, extra icons).
    int seen = 0;
    for (const char* dir : {"ui", "icons", "family", "guide", "changjing", "touxiang", "icon"}) {
        for (const auto& e : fs::recursive_directory_iterator(kAssets / dir)) {
            if (e.path().extension() != ".svg" && e.path().extension() != ".png") continue;
            SCOPED_TRACE(e.path().string());
            SDL_Surface* s = IMG_Load(e.path().string().c_str());
            ASSERT_NE(s, nullptr) << IMG_GetError();
            SDL_FreeSurface(s);
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
}

TEST_F(AssetTest, EveryPictureThePanelFilesNameExists) {
    // Panels and node templates name their pictures by path; a typo or a picture
    // that was never made would only show up as a blank widget at run time.
    const std::regex ref(R"re("(spritePath|pressedSprite|sprite[A-Za-z]*)"\s*:\s*"([^"]+)")re");
    std::set<std::string> named;
    for (const char* dir : {"panels", "familymould"}) {
        if (!fs::exists(kAssets / dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(kAssets / dir)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), ref), end; it != end; ++it)
                named.insert((*it)[2].str() + "  (" + e.path().filename().string() + ")");
        }
    }
    for (const auto& entry : named) {
        const std::string path = entry.substr(0, entry.find("  ("));
        if (path.empty()) continue;
        SCOPED_TRACE(entry);
        EXPECT_TRUE(loadPicture(path)) << "named by a panel but missing or unreadable";
    }
}

TEST_F(AssetTest, DeadPortraitIsTheGreyFormOfTheLivingOne) {
    auto living = portraitPaths(1), dead = portraitPaths(2);
    for (size_t i = 0; i < living.size(); ++i) {
        SCOPED_TRACE(living[i] + " / " + dead[i]);
        Surface a = loadPicture(living[i]), b = loadPicture(dead[i]);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->w, b->w);
        ASSERT_EQ(a->h, b->h);
        // s = 2 must be the dead picture: far less colour than the living one.
        double sa = measure(a.get()).saturation, sb = measure(b.get()).saturation;
        EXPECT_LT(sb, 30.0);
        EXPECT_GT(sa, sb * 2);
    }
}

TEST_F(AssetTest, PhasesOfOnePersonDifferAndPeopleDiffer) {
    for (const char* sex : {"nan", "nv"}) {
        for (int n = 1; n <= 5; ++n) {
            std::string base = std::string("touxiang/") + sex + "/" + sex + "_" + std::to_string(n) + "_";
            for (int p = 1; p < 5; ++p) {
                SCOPED_TRACE(base + std::to_string(p));
                Surface a = loadPicture(base + std::to_string(p) + "_1"), b = loadPicture(base + std::to_string(p + 1) + "_1");
                ASSERT_TRUE(a && b);
                EXPECT_GT(differingShare(a.get(), b.get()), 0.02);
            }
        }
        for (int n = 1; n < 5; ++n) {
            for (int p = 1; p <= 5; ++p) {
                std::string pa = std::string("touxiang/") + sex + "/" + sex + "_" + std::to_string(n) + "_" + std::to_string(p) + "_1";
                std::string pb = std::string("touxiang/") + sex + "/" + sex + "_" + std::to_string(n + 1) + "_" + std::to_string(p) + "_1";
                SCOPED_TRACE(pa + " vs " + pb);
                Surface a = loadPicture(pa), b = loadPicture(pb);
                ASSERT_TRUE(a && b);
                EXPECT_GT(differingShare(a.get(), b.get()), 0.05);
            }
        }
    }
}

TEST_F(AssetTest, OwnedBuildingLooksDifferentFromForSale) {
    for (int t = 1; t <= 9; ++t) {
        std::string base = "changjing/jianzhu_" + std::to_string(t) + "_";
        SCOPED_TRACE(base);
        Surface forSale = loadPicture(base + "1"), owned = loadPicture(base + "2");
        ASSERT_TRUE(forSale && owned);
        EXPECT_GT(differingShare(forSale.get(), owned.get()), 0.1);
        EXPECT_GT(measure(owned.get()).saturation, measure(forSale.get()).saturation);
    }
}

struct GifFrame {
    int left, top, width, height;
};

// Walks the GIF blocks and returns every image descriptor, or nothing on a malformed file.
std::vector<GifFrame> gifFrames(const std::vector<unsigned char>& d, int& canvasW, int& canvasH) {
    std::vector<GifFrame> frames;
    auto u16 = [&](size_t i) { return int(d[i] | (d[i + 1] << 8)); };
    if (d.size() < 13 || std::memcmp(d.data(), "GIF89a", 6) != 0) return {};
    canvasW = u16(6);
    canvasH = u16(8);
    size_t i = 13;
    if (d[10] & 0x80) i += 3u << ((d[10] & 7) + 1);
    auto skipSubBlocks = [&]() {
        while (i < d.size() && d[i] != 0) i += d[i] + 1;
        ++i;
    };
    while (i < d.size()) {
        unsigned char b = d[i];
        if (b == 0x3B) return frames;
        if (b == 0x21) {
            i += 2;
            skipSubBlocks();
        } else if (b == 0x2C) {
            if (i + 10 > d.size()) return {};
            frames.push_back({u16(i + 1), u16(i + 3), u16(i + 5), u16(i + 7)});
            unsigned char flags = d[i + 9];
            i += 10;
            if (flags & 0x80) i += 3u << ((flags & 7) + 1);
            ++i;  // LZW minimum code size
            skipSubBlocks();
        } else {
            return {};
        }
    }
    return {};  // no trailer
}

TEST_F(AssetTest, CelebrationFramesAreWrittenFullCanvas) {
    // The image loader garbles animations whose frames are smaller than the canvas,
    // so every frame in the file itself must start at (0, 0) and cover it.
    std::ifstream in(kAssets / "cd.gif", std::ios::binary);
    ASSERT_TRUE(in);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    auto frames = gifFrames(data, w, h);
    ASSERT_FALSE(frames.empty()) << "malformed GIF";
    for (size_t k = 0; k < frames.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(frames[k].left, 0);
        EXPECT_EQ(frames[k].top, 0);
        EXPECT_EQ(frames[k].width, w);
        EXPECT_EQ(frames[k].height, h);
    }
}

TEST_F(AssetTest, CelebrationPlaysForAboutOneSecond) {
    fs::path file = kAssets / "cd.gif";
    IMG_Animation* anim = IMG_LoadAnimation(file.string().c_str());
    ASSERT_NE(anim, nullptr) << IMG_GetError();
    EXPECT_GE(anim->count, 8);
    int total = 0;
    for (int i = 0; i < anim->count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(anim->frames[i]->w, anim->w);
        EXPECT_EQ(anim->frames[i]->h, anim->h);
        total += anim->delays[i];
    }
    EXPECT_GE(total, 800);
    EXPECT_LE(total, 1500);
    // The burst must actually move: the middle frame differs from the first.
    Surface first{SDL_ConvertSurfaceFormat(anim->frames[0], SDL_PIXELFORMAT_RGBA32, 0)};
    Surface mid{SDL_ConvertSurfaceFormat(anim->frames[anim->count / 2], SDL_PIXELFORMAT_RGBA32, 0)};
    EXPECT_GT(differingShare(first.get(), mid.get()), 0.01);
    IMG_FreeAnimation(anim);
}

// Seconds of audio in an Ogg Vorbis file: last page's granule over the sample rate.
double oggSeconds(const std::vector<char>& data) {
    const char ident[] = "\x01vorbis";
    auto at = std::search(data.begin(), data.end(), ident, ident + 7);
    if (at == data.end() || data.end() - at < 16) return -1;
    uint32_t rate;
    std::memcpy(&rate, &*(at + 12), 4);
    for (size_t i = data.size() - 4; i-- > 0;) {
        if (std::memcmp(&data[i], "OggS", 4) == 0 && i + 14 <= data.size()) {
            int64_t granule;
            std::memcpy(&granule, &data[i + 6], 8);
            return rate ? double(granule) / rate : -1;
        }
    }
    return -1;
}

TEST_F(AssetTest, ClipsAreOggVorbisOfTheRightLength) {
    struct Case {
        const char* path;
        double minSeconds, maxSeconds;
    };
    for (const Case& c : {Case{"audio/bjaudio", 30.0, 300.0}, Case{"audio/effectaudio", 0.02, 0.5}}) {
        SCOPED_TRACE(c.path);
        std::ifstream in(kAssets / (std::string(c.path) + ".ogg"), std::ios::binary);
        ASSERT_TRUE(in) << "missing";
        std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(data.size(), 1000u);
        EXPECT_EQ(std::string(data.begin(), data.begin() + 4), "OggS");
        double secs = oggSeconds(data);
        EXPECT_GE(secs, c.minSeconds);
        EXPECT_LE(secs, c.maxSeconds);
    }
}

}  // namespace
