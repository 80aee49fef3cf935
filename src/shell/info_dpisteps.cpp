/*
 * Builds the DPI instruction sheets as fixed lists of text lines, one for each version 1..3. It
 * can also regroup a sheet's lines into paragraphs for the instruction pictures. The sheets are
 * built once, on first use, and returned by reference. Both public lookups turn the 1-based
 * version into an index with at(), so a version outside 1..3 throws std::out_of_range.
 */
#include "shell/info_dpisteps.h"

#include <array>

namespace info {

namespace {

const std::array<std::string, 3> kVersionNames = {"Windows XP", "Windows Vista", "Windows 7"};

const std::string kStepOne = "1. Right click on the Desktop, and select ";

// Puts a version's steps between a common opening block and a common closing block. The opening
// block is the title line, a blank line, two advice lines and a blank line. The closing block is a
// blank line and a two-line note whose second line is indented.
std::vector<std::string> sheet(const std::string& name, const std::vector<std::string>& steps) {
    std::vector<std::string> lines = {
        name + " - Steps to Change DPI Setting",
        "",
        "You don't want to be running one of the Calvexa programs when you",
        "perform these steps.  You should be looking at the Windows Desktop.",
        "",
    };
    lines.insert(lines.end(), steps.begin(), steps.end());
    lines.insert(lines.end(), {"", "NOTE - After you have re-started your PC,  please try running the",
                               "       Calvexa program again.  It should run successfully."});
    return lines;
}

// The last step of the first two sheets. The third sheet puts its restart advice inside its own
// step 3.
const std::string kRestart = "4. Click \"OK\".  You should then re-start your PC.";

// A function-local static, so the sheets are built on the first call, after the namespace-scope
// strings they use have been initialised.
const std::array<std::vector<std::string>, 3>& sheets() {
    static const std::array<std::vector<std::string>, 3> all = {
        sheet(kVersionNames[0],
              {kStepOne + "\"Properties\" from the", "   choices shown.",
               "2. In the window that appears, click the \"Settings\" tab.  Then", "   click \"Advanced\".",
               "3. Look for \"DPI Setting\".  Change the DPI setting to Normal size (96 DPI).", kRestart}),
        sheet(kVersionNames[1],
              {kStepOne + "\"Personalize\" from the", "   choices shown.",
               "2. In the Personalization window, go to the left pane and",
               "   click on \"Adjust font size (DPI)\".", "3. Click \"Default size (96 DPI)\".", kRestart}),
        sheet(kVersionNames[2],
              {kStepOne + "\"Screen Resolution\" from the", "   choices shown.",
               "2. In the window that appears, click the choice that says \"Make text",
               "   and other items larger or smaller\".  Then, click the choice \"Smaller\",",
               "   and then click \"Apply\".  You should then re-start your PC."}),
    };
    return all;
}

// A line that is not indented opens a new paragraph when it begins with NOTE or has a dot as its
// second character, as in "1. Right click". A line of one character or less never opens one.
bool startsParagraph(const std::string& line) {
    return line.size() > 1 && line[0] != ' ' && (line.rfind("NOTE", 0) == 0 || line[1] == '.');
}

// A line of only spaces gives an empty string.
std::string withoutIndent(const std::string& line) {
    const size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

} // namespace

std::string WindowsVersionName(int16_t version) {
    return kVersionNames.at(size_t(version - 1));
}

const std::vector<std::string>& DPISheetLines(int16_t version) {
    return sheets().at(size_t(version - 1));
}

std::vector<std::string> DPISheetParagraphs(int16_t version) {
    const std::vector<std::string>& lines = DPISheetLines(version);
    std::vector<std::string> paragraphs;
    bool open = false;
    // Starts at 1 to skip the heading line, because the instruction picture draws the version name
    // as its own heading.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // An empty line closes the open paragraph, so the next text line starts a new paragraph
        // even without a step number.
        if (line.empty()) {
            open = false;
            continue;
        }
        // The first advice line opens a paragraph. "perform these steps." is not indented, does
        // not begin with NOTE and has no dot as its second character, so it is joined on after a
        // space. In the same way, "   choices shown." loses its indent and is appended to step 1.
        if (!open || startsParagraph(line)) {
            paragraphs.push_back(withoutIndent(line));
            open = true;
        } else {
            paragraphs.back().append(1, ' ').append(withoutIndent(line));
        }
    }
    return paragraphs;
}

} // namespace info
