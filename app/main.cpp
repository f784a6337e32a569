#include "app/Options.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    Options options;
    if (auto status = ParseOptions(argc, argv, options)) return *status;
    Program program(options);
    return program.Run();
}
