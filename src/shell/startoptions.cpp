/*
 * Parses the command line in one pass and holds the usage text. Each argument is matched against
 * the two flags. The first argument that is neither flag ends parsing at once with a BadUsage
 * result, so later arguments, even --help, are never read. Help is applied only after the loop, so
 * --network given with --help still shows help.
 */
#include "shell/startoptions.h"

namespace shell {

namespace {

// Every field except outcome and error keeps its default.
StartOptions badUsage(std::string error) {
    StartOptions options;
    options.outcome = StartOptions::Outcome::BadUsage;
    options.error = std::move(error);
    return options;
}

} // namespace

StartOptions ParseStartOptions(const std::vector<std::string>& args) {
    StartOptions options;
    bool help = false;
    for (const std::string& arg : args) {
        if (arg == "--network") {
            options.version = 3;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg.rfind("--network=", 0) == 0 || arg.rfind("--help=", 0) == 0) {
            return badUsage("option " + arg.substr(0, arg.find('=')) + " takes no value");
        } else if (arg.rfind('-', 0) == 0) {
            return badUsage("unknown option " + arg);
        } else if (arg.empty()) {
            return badUsage("unexpected empty argument \"\"");
        } else {
            return badUsage("unexpected argument " + arg);
        }
    }
    if (help) options.outcome = StartOptions::Outcome::ShowHelp;
    return options;
}

std::string UsageText(const std::string& programName) {
    return "Usage: " + programName +
           " [--network] [--help]\n"
           "\n"
           "Without options the program runs in single-user mode: the teacher keeps the list of\n"
           "student names in the program (Records > Manage Student Names), and the student list,\n"
           "the activity records and the diagnostic results are kept in the program's own folder.\n"
           "\n"
           "Options:\n"
           "  --network   network mode: a class shares one folder on a file server. The class list\n"
           "              (CLASSES.DAT) and the student list with passwords (STUDENTS.DAT) are\n"
           "              prepared outside this program; students log in by class and name, and\n"
           "              the records are kept in the parent of the program's folder, which is\n"
           "              the class folder.\n"
           "  -h, --help  show this text and leave.\n";
}

} // namespace shell
