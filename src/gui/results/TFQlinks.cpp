/*
 * Builds the window for editing the two quick-link addresses: one green edit field and one clear
 * button per link, a button that opens a web search, and Save and Close buttons. The constructor
 * lays out the widgets and then calls load(), which reads the store and copies each link's address
 * into its field. Saving checks every field with quickLinkRefusal before anything is handed to the
 * store, so one refused field leaves all stored links as they were. registerQuickLinksWindow gives
 * the window router a factory that builds the window from the application's quick-link store.
 */
#include "gui/results/TFQlinks.h"

#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "results/QuickLinkStore.h"

#include "gui/common/FormControls.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/Pictures.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WebPages.h"
#include "gui/common/WindowRouter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kHelpContext = helpcontext::QuickLinks;

} // namespace

// It is opened from the capture window, which stays on top of the others:
// it must come up above it.
TFQlinks::TFQlinks(QuickLinkStore &links, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_links(links)
{
    setObjectName(u"TFQlinks"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::Qlinks));

    auto *label1 = boldLabel(u"Die Internetseiten mit den KENO-Gewinnzahlen, die über die Links aufgerufen werden "
                             u"sollen, müssen hier einmal  eingepflegt werden."_s,
                             this);
    label1->setObjectName(u"Label1"_s);
    label1->setWordWrap(true);
    QPushButton *google = fixedButton(u"BGoogle"_s, u"Google-\nSuche"_s, 90, 38, this);
    connect(google, &QPushButton::clicked, this, &TFQlinks::BGoogleClick);
    auto *top = new QHBoxLayout;
    top->addWidget(label1, 1);
    top->addWidget(google, 0, Qt::AlignTop);

    auto *grid = new QGridLayout;
    // Object names of the clear buttons, indexed by link number minus one, like m_edits.
    const std::array<QString, kQuickLinks> clearNames = {u"BDel"_s, u"BitBtn2"_s};
    for (int link = 1; link <= kQuickLinks; ++link) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(u"Edit"_s + QString::number(link));
        edit->setStyleSheet(u"QLineEdit { background: rgb(204, 255, 204); }"_s);
        edit->setMinimumWidth(420);
        m_edits[std::size_t(link - 1)] = edit;
        auto *clear = new QToolButton(this);
        clear->setObjectName(clearNames[std::size_t(link - 1)]);
        clear->setIcon(vx::picture(u"edit-clear"_s));
        clear->setToolTip(u"Feld leeren"_s);
        // Link 1's clear button calls BDelClick and any later link's BitBtn2Click; each of those
        // clears only its own fixed field, m_edits[0] or m_edits[1].
        connect(clear, &QToolButton::clicked, this, link == 1 ? &TFQlinks::BDelClick : &TFQlinks::BitBtn2Click);
        // Each link takes two grid rows: link n's label goes in row 2(n−1), its field and button
        // in row 2n−1. So link 1 uses rows 0 and 1, and link 2 uses rows 2 and 3.
        grid->addWidget(new QLabel(u"Link "_s + QString::number(link), this), 2 * (link - 1), 0);
        grid->addWidget(edit, 2 * link - 1, 0);
        grid->addWidget(clear, 2 * link - 1, 1);
    }

    QPushButton *save = fixedButton(u"BitBtn3"_s, u"Speichern"_s, 100, 34, this);
    save->setIcon(vx::picture(u"document-save"_s));
    connect(save, &QPushButton::clicked, this, &TFQlinks::BitBtn3Click);
    QPushButton *close = fixedButton(u"BitBtn8"_s, u"Schließen"_s, 100, 34, this);
    close->setIcon(vx::picture(u"window-close"_s));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    addHelpKey(this, kHelpContext);
    // Runs last because load writes into every entry of m_edits, which must all exist by then.
    load();
}

void TFQlinks::load()
{
    QString error;
    // A failed load only shows the error. The fields are still filled from m_links.address, with
    // whatever the store then holds.
    if (!m_links.load(&error))
        dialogs().error(this, error);
    for (int link = 1; link <= kQuickLinks; ++link)
        m_edits[std::size_t(link - 1)]->setText(m_links.address(link));
}

void TFQlinks::BitBtn3Click()
{
    // A typed text that is no address is refused before anything changes, so
    // that an old address is never lost to a typing slip.
    for (int link = 1; link <= kQuickLinks; ++link) {
        // quickLinkRefusal yields a message for a field it refuses and nullopt otherwise. The
        // first refused link gets the focus, and the loop stops there without saving any link.
        if (const std::optional<QString> refusal = quickLinkRefusal(link, m_edits[std::size_t(link - 1)]->text())) {
            dialogs().error(this, *refusal);
            m_edits[std::size_t(link - 1)]->setFocus();
            return;
        }
    }
    // Built only after every field has passed, indexed by link minus one. The texts go to the
    // store as typed.
    QuickLinkAddresses typed;
    for (int link = 1; link <= kQuickLinks; ++link)
        typed[std::size_t(link - 1)] = m_edits[std::size_t(link - 1)]->text();
    QString error;
    // A failed save shows the store's error. The fields keep the typed text, so the user can try
    // again.
    if (!m_links.save(typed, &error))
        dialogs().error(this, error);
}

void TFQlinks::BDelClick()
{
    m_edits[0]->clear();
}

void TFQlinks::BitBtn2Click()
{
    m_edits[1]->clear();
}

void TFQlinks::BGoogleClick()
{
    // Passes along the text that tells the user the search needs an internet connection.
    openPageWhenConnected(this, QUrl(kenoWebSearchUrl()),
                          u"Für den Aufruf der Suche muss eine Verbindung zum Internet bestehen."_s);
}

void registerQuickLinksWindow(AppStores &stores)
{
    // The factory captures stores by reference, so the store set must outlive every window the
    // router creates from it.
    WindowRouter::instance().registerWindow(WindowId::Qlinks, u"TFQlinks"_s, WindowRouter::Mode::Show,
                                            [&stores] { return new TFQlinks(stores.quickLinks); });
}

} // namespace vx
