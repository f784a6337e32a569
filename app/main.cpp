#include "app/Program.h"
#include "app/ProgramOptions.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Buffers of a screen's pixels live for a second or so (a cover fading, a turn being
    // learnt, a picture being scaled): freed, they go back to the system. glibc would raise
    // the size it maps them at after the first such free and keep later ones in its heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    app::ProgramOptions options;
    if (auto status = app::ParseOptions(argc, argv, options)) return *status;
    app::Program program(options);
    return program.Run();
}
