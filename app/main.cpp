#include "app/Program.h"
#include "app/ProgramOptions.h"

int main(int argc, char** argv) {
    app::ProgramOptions options;
    if (auto status = app::ParseOptions(argc, argv, options)) return *status;
    app::Program program(options);
    return program.Run();
}
