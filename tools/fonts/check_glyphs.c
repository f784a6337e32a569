/* Loads a font with SDL2_ttf and reports every code point of a list
 * (lines "U+XXXX") that the font does not provide. Exit status 1 if any. */
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s FONT CODEPOINT_LIST\n", argv[0]);
        return 2;
    }
    if (TTF_Init() != 0) {
        fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
        return 2;
    }
    TTF_Font *font = TTF_OpenFont(argv[1], 32);
    if (!font) {
        fprintf(stderr, "%s: %s\n", argv[1], TTF_GetError());
        return 2;
    }
    FILE *list = fopen(argv[2], "r");
    if (!list) {
        perror(argv[2]);
        return 2;
    }
    unsigned point, missing = 0, total = 0;
    while (fscanf(list, " U+%X", &point) == 1) {
        ++total;
        if (!TTF_GlyphIsProvided32(font, point)) {
            printf("missing U+%04X\n", point);
            ++missing;
        }
    }
    printf("%s: %u of %u code points provided\n", argv[1], total - missing, total);
    fclose(list);
    TTF_CloseFont(font);
    TTF_Quit();
    return missing ? 1 : 0;
}
