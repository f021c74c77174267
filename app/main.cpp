/*
 * Parses the command line and starts the headless or windowed run; an error is reported with
 * status 2 even when help was also asked for.
 */
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    const app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << "huddle: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::HelpText();
        return 0;
    }
    return parsed.options.headless ? app::Run(parsed.options) : app::RunWindowed(parsed.options);
}
