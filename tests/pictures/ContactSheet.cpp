// contact-sheet OUT.png COLUMNS CELL_WIDTH PICTURE...: the pictures in a grid, each scaled to the cell's width, so that
// a whole run can be looked over a page at a time. A tool for looking, built by take.sh; no test uses it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Pixels between neighbouring cells; the outer edges have none.
constexpr int gap = 8;

}  // namespace

// Loads the whole set before drawing, since the row height is that of the tallest picture once
// scaled. One unreadable picture ends the run with no sheet written.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: contact-sheet OUT.png COLUMNS CELL_WIDTH PICTURE...\n");
        return EXIT_FAILURE;
    }
    // atoi gives 0 for text that is no number; at least one column keeps the divisions below from
    // dividing by zero.
    const int columns = std::max(1, std::atoi(argv[2]));
    const int cellWidth = std::max(16, std::atoi(argv[3]));
    std::vector<Surface> pictures;
    int cellHeight = 0;
    for (int i = 4; i < argc; ++i) {
        Surface picture(IMG_Load(argv[i]), SDL_FreeSurface);
        if (!picture) {
            std::fprintf(stderr, "cannot read %s: %s\n", argv[i], IMG_GetError());
            return EXIT_FAILURE;
        }
        // Keeps the proportions: 1920 by 1080 in a cell 480 wide is 270 high.
        cellHeight = std::max(cellHeight, picture->h * cellWidth / picture->w);
        pictures.push_back(std::move(picture));
    }
    const int count = static_cast<int>(pictures.size());
    // Rounds up, so 7 pictures in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int across = std::min(count, columns);
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, across * (cellWidth + gap) - gap, rows * (cellHeight + gap) - gap,
                                                 32, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
    // The fill shows in the gaps, under shorter pictures and in unused cells.
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 255, 0, 255, 255));
    for (int i = 0; i < count; ++i) {
        SDL_Surface& picture = *pictures[i];
        SDL_Rect cell{(i % columns) * (cellWidth + gap), (i / columns) * (cellHeight + gap), cellWidth,
                      picture.h * cellWidth / picture.w};
        Surface converted(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        // Copies the pixels with their alpha as they are, where blending would let the fill show
        // through.
        SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
        SDL_BlitScaled(converted.get(), nullptr, sheet.get(), &cell);
    }
    if (IMG_SavePNG(sheet.get(), argv[1]) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], IMG_GetError());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
