#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vx {

// Application constants, fixed when the program is built.
QString productName();        // "Varnaplex"
QString productVersion();     // "2.7.1.0"
QString buildDate();          // "16.07.2025"
QString demoTicketFileName(); // "Demo.qtk"
QString historyFileName();    // "KenoZahlen.tpp"
QString settingsFileName();   // "Einstellungen.vxo"
QString quickLinksFileName(); // "QLinks.ejql"
QString oldFilesFolderName(); // "AlteDateien"
QString ticketFileFilter();   // "KENO-Schein-Datei (*.qtk)"
// The filter of the save dialog that names a series of ticket files.
QString ticketSeriesFileFilter(); // "KENO-Schein-Datei(en) (*.qtk)"
QString ticketFileSuffix();   // "qtk"
QString newsPageUrl();
// The maker's partner page behind the banners "Image5".
QString partnerPageUrl();

// The type words "Zwei" .. "Zehn" for the KENO types 2..10; empty otherwise.
QString kenoTypeWord(int type);

// Windows whose title carries a suffix after the version.
enum class WindowTitle {
    Plain,         // product and version only
    TrailingBlank, // product, version and one blank
    Auswertung,
    Eingabe,
    Gewinnzahlen,
    Qlinks,
    Statistik1,
    Chart1,
    Analyse,
    Tippcenter,
    Update,
    Optionen,
    Kal,
    NueberK,
    Gewinnchancen,
    Bilanz,
    Rueckblick,
    Info,
};

QString titleSuffix(WindowTitle window);
// The title a window builds when it is created: "Varnaplex 2.7.1.0 - Zentrale".
// The information window is the one exception: its title is its suffix.
QString windowTitle(WindowTitle window);

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb &) const = default;
};

// Colours of the win classes 1..12 (Plus 5 classes 1..5 share them).
struct ClassColours
{
    Rgb background;
    Rgb text;
};
// Class outside 1..12: white background, black text.
ClassColours winClassColours(int winClass);
// Background of a ticket number that was drawn.
inline constexpr Rgb kDrawnNumberColour{193, 255, 193};

} // namespace vx
