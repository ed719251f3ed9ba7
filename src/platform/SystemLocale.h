#pragma once

namespace vx {

// The program speaks German, and so do Qt's own dialogs: the file dialog
// formats sizes and dates with what Qt takes for the system's locale, which
// it reads once, on first use, from LC_ALL, LC_NUMERIC, LC_TIME ... LANG and
// LANGUAGE. Qt is made to read German there; the environment is given back
// as it was, so the C library and every program started from here keep the
// user's own locale. Call first thing, before anything asks for a locale.
void useGermanSystemLocale();

} // namespace vx
