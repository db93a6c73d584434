/* Renders pictures into one grid PNG for review, through the same SVG/PNG
 * loader the game uses, so what we see here is what the game will draw.
 *
 * usage: contact_sheet OUT.png CELL COLUMNS FILE...
 * Each picture is scaled to fit its cell, keeping its aspect ratio, over a
 * checkerboard so transparency shows. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

static void checker(SDL_Surface *dst, SDL_Rect cell) {
    const int sq = 12;
    for (int y = 0; y < cell.h; y += sq)
        for (int x = 0; x < cell.w; x += sq) {
            SDL_Rect r = {cell.x + x, cell.y + y, sq, sq};
            if (r.x + r.w > cell.x + cell.w) r.w = cell.x + cell.w - r.x;
            if (r.y + r.h > cell.y + cell.h) r.h = cell.y + cell.h - r.y;
            int odd = ((x / sq) + (y / sq)) & 1;
            SDL_FillRect(dst, &r, odd ? SDL_MapRGB(dst->format, 214, 214, 214) : SDL_MapRGB(dst->format, 242, 242, 242));
        }
}

int main(int argc, char **argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: %s OUT.png CELL COLUMNS FILE...\n", argv[0]);
        return 2;
    }
    const char *out = argv[1];
    int cell = atoi(argv[2]), cols = atoi(argv[3]);
    int n = argc - 4, rows = (n + cols - 1) / cols, pad = 6;
    if (SDL_Init(0) != 0) {
        fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (cell + pad) + pad, rows * (cell + pad) + pad, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, NULL, SDL_MapRGB(sheet->format, 90, 90, 100));
    int failed = 0;
    for (int i = 0; i < n; ++i) {
        SDL_Rect c = {pad + (i % cols) * (cell + pad), pad + (i / cols) * (cell + pad), cell, cell};
        checker(sheet, c);
        SDL_Surface *img = IMG_Load(argv[4 + i]);
        if (!img) {
            fprintf(stderr, "cannot load %s: %s\n", argv[4 + i], IMG_GetError());
            SDL_FillRect(sheet, &c, SDL_MapRGB(sheet->format, 255, 0, 255));
            failed = 1;
            continue;
        }
        double s = (double)cell / (img->w > img->h ? img->w : img->h);
        SDL_Rect d = {0, 0, (int)(img->w * s), (int)(img->h * s)};
        if (d.w < 1) d.w = 1;
        if (d.h < 1) d.h = 1;
        d.x = c.x + (cell - d.w) / 2;
        d.y = c.y + (cell - d.h) / 2;
        SDL_Surface *rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(rgba, NULL, sheet, &d);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(img);
    }
    if (IMG_SavePNG(sheet, out) != 0) {
        fprintf(stderr, "cannot write %s: %s\n", out, IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(sheet);
    IMG_Quit();
    SDL_Quit();
    return failed;
}
