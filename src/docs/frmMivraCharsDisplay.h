#pragma once
// The chart of the special characters that lesson texts may contain: for each code a name and
// the character itself, in four columns of 18 rows.
#include "platform/controls.h"
#include "platform/form.h"

#include <array>
#include <cstdint>

struct SymbolChartEntry {
    const char* name;
    unsigned char code;
    int16_t size; // points in the font the chart was laid out for; the glyph writer draws at its own
};

constexpr int kSymbolChartEntries = 70;
constexpr int kSymbolChartRows = 18;
constexpr int kSymbolChartColumns = 4;
// The entries and the empty cells after them.
constexpr int kSymbolChartCells = kSymbolChartColumns * kSymbolChartRows;

const std::array<SymbolChartEntry, kSymbolChartEntries>& SymbolChartTable();

class FrmMivraCharsDisplay : public platform::Form {
  public:
    FrmMivraCharsDisplay();
    void Form_Load() override;
    void Form_Activate() override;

    // For each cell (0-based), whether its character area holds a black point.
    std::array<bool, kSymbolChartCells> AnalyzeCells() const;

    platform::PictureBox Picture1;
    platform::CommandButton Command1;
    platform::CommandButton cmdOK;

  private:
    void DrawChart();
    void DrawCharacter(const SymbolChartEntry& entry, int column, int row);
};

extern platform::FormRef<FrmMivraCharsDisplay> frmMivraCharsDisplay;

// Shows the chart modally; does nothing while a delay or an animation is running.
void ShowSymbolChart();
