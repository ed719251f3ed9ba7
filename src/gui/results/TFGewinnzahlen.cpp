#include "gui/results/TFGewinnzahlen.h"

#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "results/QuickLinkStore.h"
#include "settings/Settings.h"

#include "gui/common/FormControls.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/Pictures.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WebPages.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/DrawNumbersAccess.h"
#include "gui/results/LinkPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kHelpContext = helpcontext::WinningNumbers;
constexpr int kClientWidth = 650;
constexpr int kClientHeight = 332;
constexpr int kFieldWidth = 25;
constexpr int kFieldHeight = 22;
constexpr int kFieldsPerRow = 10;
constexpr int kRightColumn = 325;
// A window manager's frame around the window before it first showed.
constexpr int kFrameAllowance = 4;
constexpr int kTitleAllowance = 30;
const QString kHintText = u"Gewinnzahlen gelten für den"_s;

namespace keys = settingskeys;

// The first place for a window of `size` inside `available` that keeps clear
// of `keepClear`: to its right, else to its left, level with its top as far
// as the screen allows.
std::optional<QPoint> besidePlace(const QRect &keepClear, const QSize &size, const QRect &available)
{
    constexpr int kGap = 8;
    if (size.height() > available.height())
        return std::nullopt;
    const int top = std::clamp(keepClear.top(), available.top(), available.bottom() + 1 - size.height());
    for (int left : {keepClear.right() + 1 + kGap, keepClear.left() - kGap - size.width()}) {
        const QRect place(QPoint(left, top), size);
        if (available.contains(place))
            return place.topLeft();
    }
    return std::nullopt;
}

} // namespace

std::optional<QPoint> captureWindowPlace(const QRect &mainWindow, const QRect &drawsGroup, const QSize &frame,
                                         const QRect &available)
{
    if (std::optional<QPoint> place = besidePlace(mainWindow, frame, available))
        return place;
    return besidePlace(drawsGroup, frame, available);
}

TFGewinnzahlen::TFGewinnzahlen(Settings &settings, QuickLinkStore &links, DrawNumbersAccess *mainWindow,
                               QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_settings(settings)
    , m_quickLinks(links)
    , m_mainWindow(mainWindow)
{
    setObjectName(u"TFGewinnzahlen"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::Gewinnzahlen));
    setFixedSize(kClientWidth, kClientHeight);

    auto *label3 = new QLabel(u"Sie können Gewinnzahlen aus Webseiten kopieren und in das folgende Textfeld einfügen. "
                              u"Das Kopierte kann Buchstaben enthalten, aber keine weiteren Zahlen neben den "
                              u"Gewinnzahlen."_s,
                              this);
    label3->setObjectName(u"Label3"_s);
    label3->setWordWrap(true);
    label3->setGeometry(10, 6, 630, 36);

    for (int link = 1; link <= 2; ++link) {
        LinkPanel *panel = new LinkPanel(u"PLink"_s + QString::number(link), u"Link "_s + QString::number(link), this);
        panel->setGeometry(10 + 76 * (link - 1), 46, 70, 38);
        connect(panel, &LinkPanel::clicked, this, [this, link] { PLinkClick(link); });
        m_links[std::size_t(link - 1)] = panel;
    }
    m_bLinks = fixedButton(u"BLinks"_s, u"Links\nbearbeiten"_s, 100, 38, this);
    m_bLinks->move(166, 46);
    m_bDel = fixedButton(u"BDel"_s, u"Textfeld\nlöschen"_s, 100, 38, this);
    m_bDel->move(272, 46);
    m_bPaste = fixedButton(u"BPaste"_s, u"Zwischenablage\neinfügen"_s, 120, 38, this);
    m_bPaste->move(378, 46);
    connect(m_bLinks, &QPushButton::clicked, this, &TFGewinnzahlen::BLinksClick);
    connect(m_bDel, &QPushButton::clicked, this, &TFGewinnzahlen::BDelClick);
    connect(m_bPaste, &QPushButton::clicked, this, &TFGewinnzahlen::BPasteClick);

    m_cbFiltern = new QCheckBox(u"Nach Klick auf \"Zwischenablage einfügen\" automatisch herausfiltern"_s, this);
    m_cbFiltern->setObjectName(u"cbFiltern"_s);
    m_cbFiltern->setChecked(true);
    m_cbFiltern->setGeometry(10, 90, 630, 20);

    m_pastedText = new QPlainTextEdit(this);
    m_pastedText->setObjectName(u"M1"_s);
    m_pastedText->setGeometry(10, 114, 300, 110);
    m_pastedText->installEventFilter(this);
    createNumberFields();

    m_bParsen = fixedButton(u"BParsen"_s, u"Gewinnahlen\nherausfiltern"_s, 150, 42, this);
    m_bParsen->move(kRightColumn, 114);
    m_bOkay = fixedButton(u"BOkay"_s, u"Übertragen"_s, 155, 42, this);
    m_bOkay->move(485, 114);
    connect(m_bParsen, &QPushButton::clicked, this, &TFGewinnzahlen::BParsenClick);
    connect(m_bOkay, &QPushButton::clicked, this, &TFGewinnzahlen::BOkayClick);

    m_cbTransfer = new QCheckBox(u"Nach dem Herausfiltern automatisch übertragen"_s, this);
    m_cbTransfer->setObjectName(u"cbTransfer"_s);
    m_cbTransfer->setChecked(true);
    m_cbTransfer->setGeometry(kRightColumn, 164, 315, 20);
    m_cbDel = new QCheckBox(u"Textfeld nach dem Übertragen\nautomatisch löschen"_s, this);
    m_cbDel->setObjectName(u"cbDel"_s);
    m_cbDel->setChecked(true);
    m_cbDel->setGeometry(kRightColumn, 188, 315, 36);

    auto *plus5 = new QLabel(u"Plus 5"_s, this);
    plus5->setGeometry(kRightColumn, 234, 45, 20);
    m_plus5 = plus5Field(u"Edit5"_s, QString(), this);
    m_plus5->setGeometry(kRightColumn + 47, 232, 62, 24);

    m_lHinweis = boldLabel(kHintText, this);
    m_lHinweis->setObjectName(u"LHinweis"_s);
    QPalette red = m_lHinweis->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_lHinweis->setPalette(red);
    m_lHinweis->setGeometry(kRightColumn, 264, 315, 20);

    auto *banner = new QToolButton(this);
    banner->setObjectName(u"Image5"_s);
    banner->setIcon(vx::picture(u"applications-internet"_s));
    banner->setIconSize(QSize(24, 24));
    banner->setText(u"Zur Partnerseite"_s);
    banner->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    banner->setAutoRaise(true);
    banner->setCursor(Qt::PointingHandCursor);
    banner->setGeometry(10, 290, 200, 36);
    connect(banner, &QToolButton::clicked, this, &TFGewinnzahlen::Image5Click);

    QPushButton *close = fixedButton(u"BitBtn5"_s, u"Schließen"_s, 100, 36, this);
    close->setIcon(vx::picture(u"window-close"_s));
    close->move(540, 290);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    addHelpKey(this, kHelpContext);

    // The main window says which draw the numbers are for.
    if (m_mainWindow)
        m_mainWindow->followShownDraw(this, [this](const QString &dateText) { setDateHint(dateText); });
    // A link without an address turns light red; after a save its text turns plain too.
    connect(&m_quickLinks, &QuickLinkStore::changed, this,
            [this](QuickLinkStore::Change change) { showLinkLooks(change == QuickLinkStore::Change::Saved); });
    readSettings();
}

// Field ez n sits in row r (1 for n = 1..10, 2 for 11..20), column
// c = n - 10 (r - 1): left 10 + 30 (c - 1), top at the bottom of the text
// field plus 30 r - 25.
void TFGewinnzahlen::createNumberFields()
{
    const int textBottom = m_pastedText->y() + m_pastedText->height();
    QFont bold = font();
    bold.setPointSize(9);
    bold.setBold(true);
    for (int n = 1; n <= kCaptureFields; ++n) {
        const int row = n <= kFieldsPerRow ? 1 : 2;
        const int column = n - kFieldsPerRow * (row - 1);
        auto *field = new QLineEdit(this);
        field->setObjectName(u"ez"_s + QString::number(n));
        field->setGeometry(10 + 30 * (column - 1), textBottom + 30 * row - 25, kFieldWidth, kFieldHeight);
        field->setAlignment(Qt::AlignCenter);
        field->setFont(bold);
        field->setTextMargins(0, 0, 0, 0);
        field->setStyleSheet(u"QLineEdit { color: black; padding: 0px; }"_s);
        // A field holds one number 1 .. 70: two digits are typed at most. A
        // text the program puts there stays whole (cut, "2025" would show as
        // the number 20), and the transfer refuses it.
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,2}"_s), field));
        m_fields[std::size_t(n - 1)] = field;
    }
}

// --- Text and fields --------------------------------------------------------

void TFGewinnzahlen::BPasteClick()
{
    m_pastedText->setPlainText(systemServices().clipboardText());
    if (m_cbFiltern->isChecked() && filtersAutomatically(m_pastedText->toPlainText()))
        BParsenClick();
}

void TFGewinnzahlen::BParsenClick()
{
    filter(AutoTransfer::AsChosen);
}

// The fields and the Plus 5 field show what the text holds; a text
// without a draw is never transferred.
void TFGewinnzahlen::filter(AutoTransfer transfer)
{
    m_filteredText = m_pastedText->toPlainText();
    const CaptureResult result = filterWinningNumbers(m_filteredText);
    for (int k = 0; k < kCaptureFields; ++k)
        m_fields[std::size_t(k)]->setText(result.fields[std::size_t(k)]);
    m_plus5->setText(result.plus5);
    if (!result.complete()) {
        dialogs().error(this,
                        result.problem + u"\n\nDie Felder zeigen, was gefunden wurde; übertragen wurde nichts."_s);
        return;
    }
    if (transfer == AutoTransfer::AsChosen && m_cbTransfer->isChecked())
        BOkayClick();
}

// The fields' twenty numbers replace the marks of the main window's number
// field (pressing them onto marks already there would unmark those).
void TFGewinnzahlen::BOkayClick()
{
    const FieldNumbers numbers = transferableNumbers(fieldTexts());
    if (!numbers.problem.isEmpty()) {
        dialogs().error(this, numbers.problem + u"\n\nÜbertragen wurde nichts."_s);
        return;
    }
    if (m_mainWindow)
        m_mainWindow->enterDrawNumbers(numbers.numbers, m_plus5->text());
    if (m_cbDel->isChecked())
        m_pastedText->clear();
}

void TFGewinnzahlen::BDelClick()
{
    m_pastedText->clear();
}

// The buttons that act on the text do their own work when the focus goes
// to them: leaving the text for them must not filter (and transfer) first,
// or their own transfer would press every number a second time and so
// unmark it again. The transfer button still gets freshly filtered fields.
//
// A text filtered before is not filtered again: that would undo what the
// player corrected in the fields since.
void TFGewinnzahlen::M1Exit(QWidget *next)
{
    if (next == m_bParsen || next == m_bPaste || next == m_bDel)
        return;
    const QString text = m_pastedText->toPlainText();
    if (m_cbFiltern->isChecked() && filtersAutomatically(text) && text != m_filteredText)
        filter(next == m_bOkay ? AutoTransfer::Never : AutoTransfer::AsChosen);
}

bool TFGewinnzahlen::eventFilter(QObject *watched, QEvent *event)
{
    // Only a move to another control of this window leaves the text field;
    // switching to the browser or opening the text's context menu does not.
    if (watched == m_pastedText && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
            M1Exit(QApplication::focusWidget());
    }
    return QWidget::eventFilter(watched, event);
}

CaptureFieldTexts TFGewinnzahlen::fieldTexts() const
{
    CaptureFieldTexts texts;
    for (int k = 0; k < kCaptureFields; ++k)
        texts[std::size_t(k)] = m_fields[std::size_t(k)]->text();
    return texts;
}

void TFGewinnzahlen::setDateHint(const QString &dateText)
{
    m_lHinweis->setText(kHintText + u' ' + dateText);
}

// --- Links and pages ---------------------------------------------------------

LinkPanel *TFGewinnzahlen::linkPanel(int link) const
{
    return link >= 1 && link <= 2 ? m_links[std::size_t(link - 1)] : nullptr;
}

void TFGewinnzahlen::showLinkLooks(bool plainWhenMissing)
{
    for (int link = 1; link <= kQuickLinks; ++link)
        linkPanel(link)->setLook(!m_quickLinks.address(link).isEmpty() ? LinkPanel::Look::Linked
                                     : plainWhenMissing                ? LinkPanel::Look::MissingPlain
                                                                       : LinkPanel::Look::Missing);
}

void TFGewinnzahlen::PLinkClick(int link)
{
    const QString address = m_quickLinks.address(link);
    if (address.isEmpty()) {
        showQuickLinks(true);
        return;
    }
    openPageWhenConnected(this, QUrl(address),
                          u"Für den Aufruf des Links muss eine Verbindung zum Internet bestehen."_s);
}

void TFGewinnzahlen::BLinksClick()
{
    showQuickLinks(false);
}

void TFGewinnzahlen::showQuickLinks(bool modal)
{
    QWidget *links = WindowRouter::instance().create(WindowId::Qlinks);
    if (!links)
        return;
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    // The modality of a shown window changes only while it is hidden.
    if (links->windowModality() != modality) {
        links->hide();
        links->setWindowModality(modality);
    }
    links->show();
    links->raise();
    links->activateWindow();
}

void TFGewinnzahlen::Image5Click()
{
    openPartnerPage(this);
}

// --- Settings ----------------------------------------------------------------

void TFGewinnzahlen::readSettings()
{
    QPoint position(keys::PosLeft.defaultValue, keys::PosTop.defaultValue);
    if (m_settings.fileExists()) {
        m_cbFiltern->setChecked(m_settings.read(keys::AutoFiltern));
        m_cbDel->setChecked(m_settings.read(keys::AutoDelete));
        m_cbTransfer->setChecked(m_settings.read(keys::Transfer));
        const QPoint stored(m_settings.read(keys::PosLeft), m_settings.read(keys::PosTop));
        // A place on a screen that is no longer there would hide the window.
        if (QGuiApplication::screenAt(stored + QPoint(20, 20)))
            position = stored;
    }
    move(position);
}

bool TFGewinnzahlen::writeSettings()
{
    QString error;
    const bool written = m_settings.write(keys::AutoFiltern, m_cbFiltern->isChecked(), &error)
        && m_settings.write(keys::AutoDelete, m_cbDel->isChecked(), &error)
        && m_settings.write(keys::Transfer, m_cbTransfer->isChecked(), &error)
        && m_settings.write(keys::PosLeft, x(), &error) && m_settings.write(keys::PosTop, y(), &error);
    if (!written)
        dialogs().error(this, error);
    return written;
}

// Shown over the main window's draws group, the window would hide the
// numbers it transfers, the Plus 5 field and "Speichern" that the player
// uses next: it moves beside the main window when the screen has room, else
// beside that group. A place the player chose clear of it stays.
void TFGewinnzahlen::placeBesideMainWindow()
{
    const std::optional<DrawNumbersAccess::ScreenPlace> main
        = m_mainWindow ? m_mainWindow->drawsGroupPlace() : std::nullopt;
    if (!main)
        return;
    // Before the first showing the frame is not known yet: allow for one.
    QSize frame = frameGeometry().size();
    if (frame == size())
        frame += QSize(2 * kFrameAllowance, kTitleAllowance + kFrameAllowance);
    if (!QRect(pos(), frame).intersects(main->drawsGroup))
        return;
    if (const std::optional<QPoint> place = captureWindowPlace(main->window, main->drawsGroup, frame, main->available))
        move(*place);
}

void TFGewinnzahlen::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        placeBesideMainWindow();
    QWidget::showEvent(event);
}

void TFGewinnzahlen::closeEvent(QCloseEvent *event)
{
    writeSettings();
    QWidget::closeEvent(event);
}

void registerCaptureWindow(AppStores &stores)
{
    WindowRouter &router = WindowRouter::instance();
    // The main window is made before the capture window.
    router.registerWindow(WindowId::Gewinnzahlen, u"TFGewinnzahlen"_s, WindowRouter::Mode::Show, [&stores, &router] {
        return new TFGewinnzahlen(stores.settings, stores.quickLinks,
                                  dynamic_cast<DrawNumbersAccess *>(router.existing(WindowId::Auswertung)));
    });
}

} // namespace vx
