/*
 * Runs Program unless parsing the options already yields an exit status.
 */
#include "app/Program.h"
#include "app/ProgramOptions.h"

int main(int argc, char** argv) {
    ProgramOptions options;
    if (auto status = ParseOptions(argc, argv, options)) return *status;
    Program program(options);
    return program.Run();
}
