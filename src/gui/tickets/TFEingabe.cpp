#include "gui/tickets/TFEingabe.h"
#include "gui/common/Pictures.h"

#include "app/AppConstants.h"
#include "app/Folders.h"
#include "tickets/TicketFile.h"

#include "gui/common/FormControls.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"
#include "gui/tickets/TicketFieldBox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kHelpContext = helpcontext::TicketEntry;
constexpr int kFieldPitch = 157; // 152 wide and the gap of 5
constexpr int kFieldsTop = 20;
constexpr int kFrameHeight = 80;  // the bottom frame of a page
constexpr int kClientWidth = 961; // 6 × 152 + 5 × 5 + 2 × 10 + 4
constexpr int kPageHeight = kFieldsTop + TicketFieldBox::kHeight + 10 + kFrameHeight;
const QColor kPageColour(255, 196, 196);

QString fieldBoxName(int page, int field)
{
    return u"Feld"_s + QString::number(entryBoxTag(page, field, 0));
}

void paintBackground(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

} // namespace

void registerTicketEntryWindow()
{
    WindowRouter::instance().registerWindow(WindowId::Eingabe, u"TFEingabe"_s, WindowRouter::Mode::OpenOrRestore,
                                            [] { return new TFEingabe; });
}

TFEingabe::TFEingabe(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(u"TFEingabe"_s);
    createMenuAndToolbar();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createTopPanel());
    m_ticketTabs = new QTabWidget(central);
    m_ticketTabs->setObjectName(u"PC1"_s);
    // Room for a whole page from the start, before the first page is there.
    m_ticketTabs->setMinimumHeight(kPageHeight + m_ticketTabs->tabBar()->sizeHint().height() + 24);
    layout->addWidget(m_ticketTabs, 1);

    auto *bottom = new QWidget(central);
    bottom->setObjectName(u"PUnten"_s);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->addStretch();
    auto *close = new QPushButton(u"Sch&ließen"_s, bottom);
    close->setObjectName(u"BClose"_s);
    close->setToolTip(u"Programm beenden"_s);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bottomRow->addWidget(close);
    layout->addWidget(bottom);
    setCentralWidget(central);

    setWindowTitle(vx::windowTitle(WindowTitle::Eingabe));
    resize(qMax(kClientWidth, sizeHint().width()), sizeHint().height());
    addHelpKey(this, kHelpContext);
}

void TFEingabe::createMenuAndToolbar()
{
    QToolBar *bar = addWindowToolbar(this);
    addCloseButton(bar, this);
    connect(addToolButton(bar, u"BOpen"_s, u"document-open"_s, u"Spielschein-Datei öffnen..."_s), &QAction::triggered,
            this, &TFEingabe::BOpen2Click);
    addRouteButtons(bar, {RouteButton::Druck, RouteButton::Statistik, RouteButton::Tippcenter, RouteButton::SysTest});
    addToolsAndHelpButtons(bar, this, kHelpContext);

    QMenuBar *menus = menuBar();
    menus->setObjectName(u"MM1"_s);
    QMenu *datei = menus->addMenu(u"&Datei"_s);
    connect(datei->addAction(u"&Neuer Spielschein"_s), &QAction::triggered, this, &TFEingabe::BNeuClick);
    connect(datei->addAction(u"Spielschein-Datei ö&ffnen..."_s), &QAction::triggered, this, &TFEingabe::BOpen2Click);
    datei->addSeparator();
    connect(datei->addAction(u"&Beenden"_s), &QAction::triggered, this, &QWidget::close);
    QMenu *tipps = menus->addMenu(u"&Tippreihen bilden"_s);
    tipps->addAction(u"&Eingabe"_s)->setEnabled(false);
    routeTo(tipps->addAction(u"&Tippcenter"_s), WindowId::Tippcenter);
    QMenu *analyse = menus->addMenu(u"&Analyse"_s);
    routeTo(analyse->addAction(u"&Gewinnauswertung"_s), WindowId::Auswertung);
    routeTo(analyse->addAction(u"Gewinnreihen-&Statistik"_s), WindowId::Statistik1);
    routeTo(analyse->addAction(u"Gewinnreihen-&Analyse"_s), WindowId::Analyse);
    QMenu *update = menus->addMenu(u"A&ktualisierung"_s);
    routeTo(update->addAction(u"&Allgemeine Aktualisierungsprüfung"_s), WindowId::Update);
    routeTo(update->addAction(u"&Gewinnzahlen-Aktualisierung"_s), WindowId::Gewinnzahlen);
    addToolsMenu(this);
    addExtrasMenu(this);
    QMenu *hilfe = addHelpMenu(this, kHelpContext);
    hilfe->addSeparator();
    routeTo(hilfe->addAction(u"In&fo..."_s), WindowId::Info);
}

QWidget *TFEingabe::createTopPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(u"PTop"_s);
    auto *row = new QHBoxLayout(panel);
    auto *neu = fixedButton(u"BNeu"_s, u"Neuer\nSchein"_s, 90, 38, panel);
    connect(neu, &QPushButton::clicked, this, &TFEingabe::BNeuClick);
    row->addWidget(neu);
    auto *open = fixedButton(u"BOpen2"_s, u"Schein\neinlesen"_s, 90, 38, panel);
    connect(open, &QPushButton::clicked, this, &TFEingabe::BOpen2Click);
    row->addWidget(open);
    row->addStretch();
    auto *hint = boldLabel(u"Alternative zur Eingabe einer größeren Anzahl von Tippreihen:"_s, panel);
    hint->setStyleSheet(u"color: teal;"_s);
    row->addWidget(hint);
    auto *copy = fixedButton(u"BCopy"_s, u"Vielzahl an Spiel-\nreihen eingeben"_s, 140, 38, panel);
    copy->setToolTip(u"Tippreihen eingeben..."_s);
    connect(copy, &QPushButton::clicked, this, [] { WindowRouter::instance().show(WindowId::Copy); });
    row->addWidget(copy);
    return panel;
}

const TScheinBool &TFEingabe::pageTicket(int page) const
{
    return this->page(page).ticket;
}

TicketFieldBox *TFEingabe::fieldBox(int page, int field) const
{
    return m_ticketTabs->findChild<TicketFieldBox *>(fieldBoxName(page, field));
}

void TFEingabe::BNeuClick()
{
    m_pages.emplace_back();
    m_savedTickets.emplace_back();
    addPageWidget(u"Schein"_s + QString::number(pageCount()));
}

QWidget *TFEingabe::addPageWidget(const QString &caption)
{
    const int k = pageCount();
    EntryPage &entry = m_pages.back();

    auto *tab = new QWidget;
    tab->setObjectName(u"TabE"_s + QString::number(k));
    tab->setProperty("Tag", k);
    for (int f = 1; f <= kTicketFields; ++f) {
        auto *box = new TicketFieldBox(entry, f, tab);
        box->setObjectName(fieldBoxName(k, f));
        box->move((f - 1) * kFieldPitch + 10, kFieldsTop);
        connect(box, &TicketFieldBox::boxClicked, this,
                [this, k, f](int item) { EMusterClick(entryBoxTag(k, f, item)); });
    }

    // The bottom frame: Plus 5 ticket number, Mitspiel, save.
    auto *frame = new QFrame(tab);
    frame->setObjectName(u"frE"_s + QString::number(k));
    paintBackground(frame, kPageColour);
    frame->setGeometry(0, kPageHeight - kFrameHeight, kClientWidth - 4, kFrameHeight);
    auto *frameRow = new QHBoxLayout(frame);
    frameRow->setContentsMargins(10, 2, 10, 4);
    auto *plus5Group = new QGroupBox(u"Plus 5"_s, frame);
    QWidget *plus5Content = boldCaptionContent(plus5Group);
    auto *plus5Row = new QHBoxLayout(plus5Content);
    plus5Row->setContentsMargins(0, 0, 0, 0);
    plus5Group->layout()->setContentsMargins(8, 2, 8, 4);
    plus5Row->addWidget(new QLabel(u"Schein-Nr."_s, plus5Content));
    auto *plus5 = new QLineEdit(plus5Content);
    plus5->setObjectName(u"EPlus5"_s);
    plus5->setProperty("Tag", k);
    plus5->setMaxLength(5);
    plus5->setAlignment(Qt::AlignCenter);
    plus5->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,5}"_s), plus5));
    QFont plus5Font = plus5->font();
    plus5Font.setBold(true);
    plus5Font.setPixelSize(16);
    plus5->setFont(plus5Font);
    plus5->setFixedWidth(80);
    plus5Row->addWidget(plus5);
    auto *mitspiel = new QCheckBox(u"Mitspiel"_s, plus5Content);
    mitspiel->setObjectName(u"cbMitspiel"_s);
    mitspiel->setProperty("Tag", k);
    plus5Row->addWidget(mitspiel);
    frameRow->addWidget(plus5Group);
    frameRow->addStretch();
    auto *save = fixedButton(u"BSave"_s, u"Spielschein\nspeichern"_s, 99, 38, frame);
    save->setProperty("Tag", k);
    frameRow->addWidget(save);

    plus5->setText(entry.ticket.Plus5);
    mitspiel->setChecked(entry.ticket.mit);
    connect(plus5, &QLineEdit::textChanged, this,
            [this, k](const QString &text) { m_pages[std::size_t(k - 1)].ticket.Plus5 = text; });
    connect(mitspiel, &QCheckBox::toggled, this, [this, k](bool on) { m_pages[std::size_t(k - 1)].ticket.mit = on; });
    connect(save, &QPushButton::clicked, this, [this, k] { BSaveClick(k); });

    tab->setMinimumSize(kClientWidth - 4, frame->geometry().bottom() + 1);
    m_ticketTabs->addTab(tab, caption);
    m_ticketTabs->setCurrentWidget(tab);
    return tab;
}

void TFEingabe::EMusterClick(int tag)
{
    const EntryBox box = entryBoxOf(tag);
    if (box.page < 1 || box.page > pageCount())
        return;
    if (vx::EMusterClick(m_pages[std::size_t(box.page - 1)], box.field, box.item))
        if (TicketFieldBox *field = fieldBox(box.page, box.field))
            field->update();
}

void TFEingabe::tickNumber(int page, int field, int number)
{
    if (isNumberItem(number))
        EMusterClick(entryBoxTag(page, field, number));
}

void TFEingabe::BOpen2Click()
{
    const QString path = dialogs().openFileName(this, u"Datei wählen"_s, dataFolder(), ticketFileFilter());
    if (path.isEmpty())
        return;
    TSchein ticket;
    QString error;
    if (!ScheinLesen(path, ticket, &error)) {
        dialogs().error(this, error);
        return; // the page is made only once the file was read
    }
    m_pages.push_back(entryPageFromTicket(ticket));
    m_savedTickets.push_back(m_pages.back().ticket);
    QWidget *tab = addPageWidget(QFileInfo(path).fileName());
    tab->findChild<QPushButton *>(u"BSave"_s)->setText(u"Schein\nspeichern..."_s);
}

bool TFEingabe::BSaveClick(int k)
{
    if (k < 1 || k > pageCount())
        return false;
    const TScheinBool &entry = page(k).ticket;
    if (const std::optional<QString> refusal = ScheinPruefen(entry, entry.Plus5, entry.mit)) {
        dialogs().error(this, *refusal);
        return false;
    }
    const QString path
        = dialogs().saveFileName(this, u"Datei speichern"_s, dataFolder(), ticketFileFilter(), ticketFileSuffix());
    if (path.isEmpty())
        return false;
    QString error;
    if (!ScheinSchreiben(path, ScheinAusBool(entry, entry.Plus5, entry.mit), &error)) {
        dialogs().error(this, error);
        return false;
    }
    m_savedTickets[std::size_t(k - 1)] = entry;
    return true;
}

bool TFEingabe::isPageSaved(int k) const
{
    return k >= 1 && k <= pageCount() && page(k).ticket == m_savedTickets[std::size_t(k - 1)];
}

bool TFEingabe::hasUnsavedPages() const
{
    for (int k = 1; k <= pageCount(); ++k)
        if (!isPageSaved(k))
            return true;
    return false;
}

bool TFEingabe::saveUnsavedPages()
{
    for (int k = 1; k <= pageCount(); ++k) {
        if (isPageSaved(k))
            continue;
        // The player sees which ticket the save dialog is about.
        showNormal();
        raise();
        m_ticketTabs->setCurrentIndex(k - 1);
        if (!BSaveClick(k))
            return false;
    }
    return true;
}

} // namespace vx
