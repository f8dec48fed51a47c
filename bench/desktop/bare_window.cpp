// The least any game on this stack can cost: an SDL2 window opened the way
// the game opens its own, one line of PT Sans drawn into it, one frame shown,
// then quit. The desktop benchmark compares the game against it.
//
//   sorvel-bare-window FONT.ttf

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sorvel-bare-window FONT.ttf\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "sorvel-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[1], 48);
    if (!renderer || !font) {
        std::fprintf(stderr, "sorvel-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Сорвел Вантор", SDL_Color{255, 215, 120, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 10, 20, 60, 255);
    SDL_RenderClear(renderer);
    if (text) {
        const SDL_Rect at{40, 400, line->w, line->h};
        SDL_RenderCopy(renderer, text, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    if (text) SDL_DestroyTexture(text);
    if (line) SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
