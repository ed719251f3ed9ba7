#pragma once

#include <QStringView>

namespace vx {

// The INI keys of "Einstellungen.vxo" with their defaults. Readers and
// writers of a key use these, so the windows agree on names and defaults.
struct IniBoolKey
{
    QStringView section;
    QStringView key;
    bool defaultValue;
};

struct IniIntKey
{
    QStringView section;
    QStringView key;
    int defaultValue;
};

struct IniStringKey
{
    QStringView section;
    QStringView key;
};

namespace settingskeys {

// Written and read by the winning-number capture window.
inline constexpr QStringView NeueGZ = u"NeueGZ";
inline constexpr IniBoolKey AutoFiltern{NeueGZ, u"AutoFiltern", true};
inline constexpr IniBoolKey AutoDelete{NeueGZ, u"AutoDelete", true};
inline constexpr IniBoolKey Transfer{NeueGZ, u"Transfer", true};
inline constexpr IniIntKey PosLeft{NeueGZ, u"PosLeft", 500};
inline constexpr IniIntKey PosTop{NeueGZ, u"PosTop", 200};

// Read by the print window; only Formatdatei is ever written.
inline constexpr QStringView Druck = u"Druck";
inline constexpr IniStringKey Formatdatei{Druck, u"Formatdatei"};
inline constexpr IniBoolKey Zusatz1{Druck, u"Zusatz1", false};
inline constexpr IniBoolKey Zusatz2{Druck, u"Zusatz2", false};
inline constexpr IniBoolKey Zusatz3{Druck, u"Zusatz3", false};
inline constexpr IniBoolKey ScheinNr{Druck, u"ScheinNr", false};
inline constexpr IniBoolKey Fragen{Druck, u"Fragen", true};

// Read by the update window at each check; written by hand only.
inline constexpr QStringView Update = u"Update";
// The update server's base address in place of the program's own.
inline constexpr IniStringKey Basisadresse{Update, u"Basisadresse"};

// The balance's Plus 5 stake per draw, in cents; set in the options window.
inline constexpr QStringView Bilanz = u"Bilanz";
inline constexpr IniIntKey Plus5EinsatzCent{Bilanz, u"Plus5EinsatzCent", 75};

} // namespace settingskeys

} // namespace vx
