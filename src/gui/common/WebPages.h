#pragma once

#include <QString>

class QUrl;
class QWidget;

namespace vx {

enum class PageOpening {
    Opened,
    NoConnection, // the message was shown, nothing opened
    Failed,       // the browser could not be started; that was said
};

// Opens a page in the default web browser when the system reports an
// internet connection; without one shows noConnectionText (information),
// and when no browser can open it says so (error).
PageOpening openPageWhenConnected(QWidget *parent, const QUrl &page, const QString &noConnectionText);

// The maker's partner page behind the banners "Image5".
void openPartnerPage(QWidget *parent);

} // namespace vx
