#include "gui/common/WebPages.h"

#include "app/AppConstants.h"

#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace vx {

PageOpening openPageWhenConnected(QWidget *parent, const QUrl &page, const QString &noConnectionText)
{
    if (!systemServices().internetConnected()) {
        dialogs().information(parent, noConnectionText);
        return PageOpening::NoConnection;
    }
    if (systemServices().openUrl(page))
        return PageOpening::Opened;
    dialogs().error(parent, u"Es gab ein Problem mit dem Seitenaufruf."_s);
    return PageOpening::Failed;
}

void openPartnerPage(QWidget *parent)
{
    openPageWhenConnected(parent, QUrl(partnerPageUrl()),
                          u"Für den Aufruf der Seite muss eine Verbindung zum Internet bestehen."_s);
}

} // namespace vx
