#pragma once
// The command line of the program: the record-keeping mode of this installation, or a request
// for the usage text. No widget code, so the parsing runs (and is tested) before Qt starts.
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

struct StartOptions {
    enum class Outcome { Run, ShowHelp, BadUsage };
    Outcome outcome = Outcome::Run;
    // The record-keeping mode (gversion): 2 single user, 3 network.
    int16_t version = 2;
    // What was wrong with the command line, for BadUsage.
    std::string error;
};

// Reads the arguments after the program name. Single user unless --network is given; --help
// (or -h) asks for the usage text; anything else is bad usage.
StartOptions ParseStartOptions(const std::vector<std::string>& args);

// The options and what each mode does, for --help and after bad usage.
std::string UsageText(const std::string& programName);

} // namespace shell
