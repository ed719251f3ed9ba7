#include "app/AppConstants.h"

using namespace Qt::Literals::StringLiterals;

namespace vx {

QString productName()
{
    return u"Varnaplex"_s;
}
QString productVersion()
{
    return QStringLiteral(VARNAPLEX_VERSION);
}
QString buildDate()
{
    return u"16.07.2025"_s;
}
QString demoTicketFileName()
{
    return u"Demo.qtk"_s;
}
QString historyFileName()
{
    return u"KenoZahlen.tpp"_s;
}
QString settingsFileName()
{
    return u"Einstellungen.vxo"_s;
}
QString quickLinksFileName()
{
    return u"QLinks.ejql"_s;
}
QString oldFilesFolderName()
{
    return u"AlteDateien"_s;
}
QString ticketFileFilter()
{
    return u"KENO-Schein-Datei (*.qtk)"_s;
}
QString ticketSeriesFileFilter()
{
    return u"KENO-Schein-Datei(en) (*.qtk)"_s;
}
QString ticketFileSuffix()
{
    return u"qtk"_s;
}
QString newsPageUrl()
{
    return u"https://www.varnaplex.de/news/"_s;
}
QString partnerPageUrl()
{
    return u"https://www.varnaplex.de/partner/"_s;
}

QString kenoTypeWord(int type)
{
    static const QStringList words
        = {u"Zwei"_s, u"Drei"_s, u"Vier"_s, u"Fünf"_s, u"Sechs"_s, u"Sieben"_s, u"Acht"_s, u"Neun"_s, u"Zehn"_s};
    return type >= 2 && type <= 10 ? words.at(type - 2) : QString();
}

QString titleSuffix(WindowTitle window)
{
    switch (window) {
    case WindowTitle::Plain:
    case WindowTitle::TrailingBlank: return {};
    case WindowTitle::Auswertung: return u"- Zentrale"_s;
    case WindowTitle::Eingabe: return u"- Spielschein-Eingabe"_s;
    case WindowTitle::Gewinnzahlen: return u"- Gewinnzahlen"_s;
    case WindowTitle::Qlinks: return u"- Gewinnzahlen-Favoriten"_s;
    case WindowTitle::Statistik1: return u"- Gewinnreihen-Statistik"_s;
    case WindowTitle::Chart1: return u"- Statistik-Chart"_s;
    case WindowTitle::Analyse: return u"- Analyse"_s;
    case WindowTitle::Tippcenter: return u"- Tipp-Center"_s;
    case WindowTitle::Update: return u"- Updates"_s;
    case WindowTitle::Optionen: return u"- Programmeinstellungen"_s;
    case WindowTitle::Kal: return u"- Kalender"_s;
    case WindowTitle::NueberK: return u"- n über k"_s;
    case WindowTitle::Gewinnchancen: return u"- Gewinnchancen"_s;
    case WindowTitle::Bilanz: return u"- Bilanz"_s;
    case WindowTitle::Rueckblick: return u"- Rückblick"_s;
    case WindowTitle::Info: return u"- Programm-Info"_s;
    }
    return {};
}

QString windowTitle(WindowTitle window)
{
    const QString base = productName() + u' ' + productVersion();
    switch (window) {
    case WindowTitle::Plain: return base;
    case WindowTitle::TrailingBlank: return base + u' ';
    case WindowTitle::Info: return titleSuffix(window);
    default: return base + u' ' + titleSuffix(window);
    }
}

ClassColours winClassColours(int winClass)
{
    constexpr Rgb black{0, 0, 0};
    constexpr Rgb white{255, 255, 255};
    static constexpr ClassColours table[12] = {
        {{254, 187, 54}, black}, {{255, 215, 0}, black},   {{255, 255, 0}, black},   {{238, 232, 170}, black},
        {{65, 105, 225}, white}, {{100, 149, 237}, white}, {{176, 196, 222}, black}, {{173, 216, 230}, black},
        {{34, 139, 34}, white},  {{50, 205, 50}, black},   {{127, 255, 0}, black},   {{199, 253, 138}, black},
    };
    if (winClass < 1 || winClass > 12)
        return {white, black};
    return table[winClass - 1];
}

} // namespace vx
