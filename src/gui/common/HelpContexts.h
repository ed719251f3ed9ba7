#pragma once

#include <array>

namespace vx::helpcontext {

// The help topics by context number; every window opens its own for its help
// button and F1, and "&Inhalt" opens the table of contents.
inline constexpr int Contents = 1001;
inline constexpr int MainWindow = 1002;
inline constexpr int TicketEntry = 1008;
inline constexpr int TipGenerator = 1009;
inline constexpr int TipGeneratorUsage = 1010;
// The quick links share the topic of the tip generator's usage, in a section of their own.
inline constexpr int QuickLinks = 1010;
inline constexpr int Chart = 1011;
// The update window, the options and n over k have their own sections of the chart's topic.
inline constexpr int Update = 1011;
inline constexpr int Options = 1011;
inline constexpr int NOverK = 1011;
inline constexpr int Statistics = 1012;
inline constexpr int Analysis = 1013;
inline constexpr int Snapshot = 1100;
inline constexpr int HistoryViews = 1540;
inline constexpr int WinningNumbers = 1017;
inline constexpr int SlipLayout = 1150;      // the print window
inline constexpr int SlipCoordinates = 1160; // auto-fill and the coordinate window
inline constexpr int SlipNumber = 1180;      // the slip number
inline constexpr int Chances = 1200;
inline constexpr int Balance = 1201;
inline constexpr int LookBack = 1202;

// Every context number the windows use: each has a German topic.
inline constexpr std::array kAll
    = {Contents,        MainWindow, TicketEntry, TipGenerator, TipGeneratorUsage, Chart,
       Statistics,      Analysis,   Snapshot,    HistoryViews, WinningNumbers,    SlipLayout,
       SlipCoordinates, SlipNumber, Chances,     Balance,      LookBack};

} // namespace vx::helpcontext
