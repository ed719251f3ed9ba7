#include "common/Messages.h"

using namespace Qt::Literals::StringLiterals;

namespace vx {

QString withAbortNote(const QString &message)
{
    return message + u"\n\nIch breche erst einmal ab."_s;
}

QString periodRefusalMessage()
{
    return withAbortNote(u"Bitte korrigieren Sie die Angaben für den Auswertungszeitraum."_s);
}

QString threadRefusalMessage()
{
    return withAbortNote(u"Das System kann im Moment keinen weiteren Programmfaden für die Berechnung starten."_s);
}

} // namespace vx
