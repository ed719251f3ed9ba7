#include "gui/common/HelpWindow.h"

#include "gui/common/HelpContexts.h"

#include "app/AppConstants.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

HelpWindow *HelpWindow::instance()
{
    static HelpWindow *window = new HelpWindow;
    return window;
}

HelpWindow::HelpWindow()
    : m_browser(new QTextBrowser(this))
{
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(productName() + u" – Hilfe"_s);
    resize(640, 560);
    m_browser->setObjectName(u"helpBrowser"_s);
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({u":/help"_s});

    auto *contents = new QPushButton(u"Inhalt"_s, this);
    contents->setObjectName(u"BInhalt"_s);
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(helpcontext::Contents); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
}

QString HelpWindow::topicPath(int context)
{
    return u":/help/%1.html"_s.arg(context);
}

void HelpWindow::showTopic(int context)
{
    // A context without a topic of its own opens the table of contents.
    if (!QFile::exists(topicPath(context)))
        context = helpcontext::Contents;
    m_topic = context;
    m_browser->setSource(QUrl(u"qrc"_s + topicPath(context)));
    show();
    raise();
    activateWindow();
}

} // namespace vx
