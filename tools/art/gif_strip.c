/* Loads an animated GIF the way the game does (IMG_LoadAnimation), reports
 * its frames, fails when a frame does not cover the whole canvas, and draws
 * every n-th frame side by side over a panel colour for review.
 *
 * usage: gif_strip IN.gif OUT.png [STEP] */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s IN.gif OUT.png [STEP]\n", argv[0]);
        return 2;
    }
    int step = argc > 3 ? atoi(argv[3]) : 4;
    SDL_Init(0);
    IMG_Animation *anim = IMG_LoadAnimation(argv[1]);
    if (!anim) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    int total = 0, bad = 0;
    for (int i = 0; i < anim->count; ++i) {
        total += anim->delays[i];
        if (anim->frames[i]->w != anim->w || anim->frames[i]->h != anim->h) bad = 1;
    }
    printf("%dx%d, %d frames, %d ms\n", anim->w, anim->h, anim->count, total);
    int shown = (anim->count + step - 1) / step, scale = 3;
    int fw = anim->w / scale, fh = anim->h / scale;
    SDL_Surface *out = SDL_CreateRGBSurfaceWithFormat(0, shown * (fw + 4) + 4, fh + 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(out, NULL, SDL_MapRGB(out->format, 90, 90, 100));
    for (int i = 0, k = 0; i < anim->count; i += step, ++k) {
        SDL_Rect d = {4 + k * (fw + 4), 4, fw, fh};
        SDL_FillRect(out, &d, SDL_MapRGB(out->format, 255, 247, 236));
        SDL_Surface *f = SDL_ConvertSurfaceFormat(anim->frames[i], SDL_PIXELFORMAT_RGBA32, 0);
        SDL_SetSurfaceBlendMode(f, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(f, NULL, out, &d);
        SDL_FreeSurface(f);
    }
    IMG_SavePNG(out, argv[2]);
    SDL_FreeSurface(out);
    IMG_FreeAnimation(anim);
    SDL_Quit();
    if (bad) fprintf(stderr, "a frame does not cover the canvas\n");
    return bad;
}
