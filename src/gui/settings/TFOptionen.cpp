#include "gui/settings/TFOptionen.h"

#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "common/Messages.h"
#include "settings/Settings.h"

#include "gui/common/FormControls.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/Pictures.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kHelpContext = helpcontext::Options;
constexpr int kGames = Settings::kPresetGames;
constexpr int kSlotRole = Qt::UserRole;

QLabel *redBoldLabel(const QString &text, QWidget *parent)
{
    QLabel *label = boldLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

bool lies(QWidget *widget, QWidget *inside)
{
    return widget && inside && (widget == inside || inside->isAncestorOf(widget));
}

} // namespace

TFOptionen::TFOptionen(Settings &settings, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
{
    setObjectName(u"TFOptionen"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::Optionen));

    QMenuBar *menus = menuBar();
    QMenu *datei = menus->addMenu(u"Datei"_s);
    connect(datei->addAction(u"Speichern"_s), &QAction::triggered, this, &TFOptionen::BSaveClick);
    connect(datei->addAction(u"Beenden"_s), &QAction::triggered, this, &QWidget::close);
    addHelpMenu(this, kHelpContext);

    auto *central = new QWidget(this);
    QLabel *heading = boldLabel(u"Einstellungen für den Programmstart"_s, central);
    heading->setObjectName(u"Label8"_s);

    auto *left = new QVBoxLayout;
    left->addWidget(createFilesGroup(), 1);
    left->addWidget(createChecksGroup());

    auto *right = new QVBoxLayout;
    right->addWidget(createPresetsGroup());
    QPushButton *transfer = fixedButton(u"BTransfer"_s, u"In Tipp-Center-\nübertragen"_s, 240, 40, central);
    connect(transfer, &QPushButton::clicked, this, &TFOptionen::BTransferClick);
    right->addWidget(transfer);
    right->addWidget(createBalanceGroup());
    right->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right);

    QPushButton *close = fixedButton(u"BitBtn7"_s, QString(), 40, 36, central);
    close->setIcon(picture(u"application-exit"_s));
    close->setToolTip(u"Programm beenden"_s);
    QPushButton *save = fixedButton(u"BSave"_s, u"Speichern"_s, 100, 36, central);
    QPushButton *savePicture = fixedButton(u"BitBtn3"_s, QString(), 40, 36, central);
    savePicture->setIcon(picture(u"document-save"_s));
    savePicture->setToolTip(u"Speichern"_s);
    QLabel *reminder = redBoldLabel(u"Speichern nicht vergessen!"_s, central);
    reminder->setObjectName(u"Label9"_s);
    reminder->setWordWrap(false);
    QPushButton *help = fixedButton(u"BitBtn2"_s, QString(), 40, 36, central);
    help->setIcon(picture(u"help-contents"_s));
    help->setToolTip(u"Hilfe"_s);
    QPushButton *closeText = fixedButton(u"BitBtn5"_s, u"Schließen"_s, 100, 36, central);
    for (QPushButton *b : {close, closeText})
        connect(b, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *b : {save, savePicture})
        connect(b, &QPushButton::clicked, this, &TFOptionen::BSaveClick);
    connect(help, &QPushButton::clicked, this, [] { Hilfe(kHelpContext); });

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(close);
    bottom->addWidget(save);
    bottom->addWidget(savePicture);
    bottom->addWidget(reminder);
    bottom->addStretch();
    bottom->addWidget(help);
    bottom->addWidget(closeText);

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(heading);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);
    setCentralWidget(central);

    addHelpKey(this, kHelpContext);
    connect(qApp, &QApplication::focusChanged, this, &TFOptionen::focusChanged);
    save->setFocus(); // outside the groups, so that entering any of them counts

    if (m_settings.exists())
        showRecord(m_settings.record());
    showPlus5Stake();
    resize(qMax(521, sizeHint().width()), qMax(440 + menuBar()->sizeHint().height(), sizeHint().height()));
}

QWidget *TFOptionen::createFilesGroup()
{
    m_ticketFilesBox = new QGroupBox(u"Spielschein-Dateien öffnen..."_s);
    m_ticketFilesBox->setObjectName(u"GroupBox1"_s);
    QPushButton *add = fixedButton(u"BHinzu"_s, u"Spielschein-\nDatei hinzufügen"_s, 130, 40, m_ticketFilesBox);
    connect(add, &QPushButton::clicked, this, &TFOptionen::BHinzuClick);
    m_cbOpen = new QCheckBox(u"Jetzt auch im\nHauptfenster öffnen"_s, m_ticketFilesBox);
    m_cbOpen->setObjectName(u"CBOpen"_s);
    m_cbOpen->setChecked(true);
    QPushButton *remove = fixedButton(u"BDel"_s, u"Markierten\nEintrag löschen"_s, 130, 40, m_ticketFilesBox);
    connect(remove, &QPushButton::clicked, this, &TFOptionen::BDelClick);

    auto *heading = new QLabel(u"Mit Start öffnen..."_s, m_ticketFilesBox);
    heading->setObjectName(u"Panel3"_s);
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    heading->setAlignment(Qt::AlignCenter);
    m_ticketFiles = new QListWidget(m_ticketFilesBox);
    m_ticketFiles->setObjectName(u"l1"_s);
    // The right mouse button removes the entry under it (the full list's message points there).
    m_ticketFiles->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *removeEntry = new QAction(u"Eintrag löschen"_s, m_ticketFiles);
    removeEntry->setObjectName(u"RemoveEntry"_s);
    connect(removeEntry, &QAction::triggered, this, &TFOptionen::BDelClick);
    m_ticketFiles->addAction(removeEntry);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_cbOpen);
    buttons->addStretch();
    buttons->addWidget(remove);
    auto *list = new QVBoxLayout;
    list->setSpacing(0);
    list->addWidget(heading);
    list->addWidget(m_ticketFiles, 1);
    auto *layout = new QHBoxLayout(m_ticketFilesBox);
    layout->addLayout(buttons);
    layout->addLayout(list, 1);
    return m_ticketFilesBox;
}

QWidget *TFOptionen::createChecksGroup()
{
    m_updateChecksBox = new QGroupBox(u"Auf Aktualisierungen prüfen..."_s);
    m_updateChecksBox->setObjectName(u"GroupBox4"_s);
    QLabel *note = redBoldLabel(u"Bitte beachten Sie, dass nachstehende Optionen eine Internet-Verbindung beim Start "
                                u"des Programms erfordern"_s,
                                m_updateChecksBox);
    note->setObjectName(u"Label1"_s);
    m_cbGewinnreihen = new QCheckBox(u"Gewinnzahlen"_s, m_updateChecksBox);
    m_cbGewinnreihen->setObjectName(u"CBGewinnreihen"_s);
    m_cbUpdates = new QCheckBox(u"Programm-Updates"_s, m_updateChecksBox);
    m_cbUpdates->setObjectName(u"CBUpdates"_s);
    // The record in memory follows each click, and the update window's
    // boxes follow the record.
    for (QCheckBox *box : {m_cbGewinnreihen, m_cbUpdates})
        connect(box, &QCheckBox::clicked, this,
                [this] { m_settings.setStartChecks(m_cbGewinnreihen->isChecked(), m_cbUpdates->isChecked()); });

    auto *boxes = new QHBoxLayout;
    boxes->addWidget(m_cbGewinnreihen);
    boxes->addWidget(m_cbUpdates);
    boxes->addStretch();
    auto *layout = new QVBoxLayout(m_updateChecksBox);
    layout->addWidget(note);
    layout->addLayout(boxes);
    return m_updateChecksBox;
}

QGroupBox *TFOptionen::createBalanceGroup()
{
    auto *box = new QGroupBox(u"Bilanz"_s);
    box->setObjectName(u"GroupBoxBilanz"_s);
    m_plus5Stake = new QDoubleSpinBox(box);
    m_plus5Stake->setObjectName(u"SEPlus5Einsatz"_s);
    m_plus5Stake->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_plus5Stake->setDecimals(2);
    m_plus5Stake->setRange(0.0, 1'000'000.0);
    m_plus5Stake->setSingleStep(0.25);
    m_plus5Stake->setSuffix(u" €"_s);
    connect(m_plus5Stake, &QDoubleSpinBox::valueChanged, this, [this] { m_changed = true; });
    auto *layout = new QFormLayout(box);
    layout->addRow(u"Plus-5-Einsatz je Ziehung:"_s, m_plus5Stake);
    return box;
}

void TFOptionen::showPlus5Stake()
{
    const QSignalBlocker block(m_plus5Stake);
    m_plus5Stake->setValue(double(m_settings.plus5StakeCents()) / 100.0);
}

QGroupBox *TFOptionen::createPresetsGroup()
{
    m_tipCentreBox = new QGroupBox(u"Tippcenter"_s);
    m_tipCentreBox->setObjectName(u"Gr1"_s);
    const QStringList types = comboTypItems();
    const QStringList methods = comboWieItems();
    for (int g = 1; g <= kGames; ++g) {
        const QString number = QString::number(g);
        auto *game = new QLabel(u"Spiel "_s + number, m_tipCentreBox);
        game->setFixedWidth(40);
        game->move(10, 45 * g - 25);
        QComboBox *type = choiceBox(u"ComboTyp"_s + number, m_tipCentreBox, 10);
        type->addItems(types);
        type->setCurrentIndex(0);
        type->setProperty("tag", g);
        fitComboWidth(type, 40);
        type->move(10, 45 * g - 10);
        auto *how = new QLabel(u"Bilde die Tippreihen..."_s, m_tipCentreBox);
        how->move(60, 45 * g - 25);
        QComboBox *method = choiceBox(u"ComboWie"_s + number, m_tipCentreBox, 5);
        method->addItems(methods);
        method->setCurrentIndex(0);
        QFont own = method->font();
        own.setPointSizeF(own.pointSizeF() * 0.9);
        method->setFont(own);
        fitComboWidth(method, 170);
        method->move(qMax(60, type->x() + type->width() + 6), 45 * g - 10);
        how->move(method->x(), how->y());
        m_comboTyp[std::size_t(g - 1)] = type;
        m_comboWie[std::size_t(g - 1)] = method;
    }
    int right = 240;
    for (QComboBox *method : m_comboWie)
        right = qMax(right, method->x() + method->width() + 10);
    m_tipCentreBox->setFixedSize(right, 330);
    return m_tipCentreBox;
}

void TFOptionen::showRecord(const TEinstellungen &record)
{
    m_ticketFiles->clear();
    for (int slot = 0; slot < kTicketSlots; ++slot) {
        const QString path = ticketSlotPath(record, slot);
        if (!path.isEmpty() && QFileInfo(path).isFile())
            addListEntry(path, slot);
    }
    m_cbGewinnreihen->setChecked(record.Gewinnreihen != 0);
    m_cbUpdates->setChecked(record.Updates != 0);
    for (int g = 0; g < kGames; ++g) {
        m_comboTyp[std::size_t(g)]->setCurrentIndex(comboTypPreset(record, g).value_or(0));
        m_comboWie[std::size_t(g)]->setCurrentIndex(comboWiePreset(record, g).value_or(0));
    }
}

void TFOptionen::discardChanges()
{
    // The update window's boxes followed the clicks; they follow back.
    m_settings.revert();
    showRecord(m_settings.record());
    showPlus5Stake();
    m_changed = false;
}

void TFOptionen::addListEntry(const QString &path, int slot)
{
    auto *entry = new QListWidgetItem(QFileInfo(path).completeBaseName(), m_ticketFiles);
    entry->setData(kSlotRole, slot);
    entry->setToolTip(QDir::toNativeSeparators(path));
}

void TFOptionen::BHinzuClick()
{
    const QString path = dialogs().openFileName(this, u"Datei wählen"_s, dataFolder(), ticketFileFilter());
    if (path.isEmpty())
        return;
    // With CBOpen the main window opens the file at once.
    const SlotAddition added = m_settings.addTicketFile(path, m_cbOpen->isChecked());
    if (added.index < 0) {
        dialogs().error(this, added.message);
        return;
    }
    addListEntry(path, added.index);
    m_changed = true;
}

void TFOptionen::BDelClick()
{
    QListWidgetItem *marked = m_ticketFiles->currentItem();
    if (!marked || !marked->isSelected()) {
        dialogs().error(this,
                        m_ticketFiles->count() == 0 ? u"Es gibt nichts zu löschen."_s
                                           : withAbortNote(u"Es wurde kein Listeneintrag markiert."_s));
        return;
    }
    const int slot = marked->data(kSlotRole).toInt();
    delete marked;
    m_settings.removeTicketFile(slot);
    m_changed = true;
    // The entries behind the removed slot follow their slots up.
    for (int i = 0; i < m_ticketFiles->count(); ++i) {
        QListWidgetItem *entry = m_ticketFiles->item(i);
        const int entrySlot = entry->data(kSlotRole).toInt();
        if (entrySlot > slot)
            entry->setData(kSlotRole, entrySlot - 1);
    }
}

void TFOptionen::BSaveClick()
{
    Settings::PresetPositions types{};
    Settings::PresetPositions methods{};
    for (int g = 0; g < kGames; ++g) {
        types[std::size_t(g)] = m_comboTyp[std::size_t(g)]->currentIndex();
        methods[std::size_t(g)] = m_comboWie[std::size_t(g)]->currentIndex();
    }
    m_settings.setPresets(types, methods);
    m_settings.setStartChecks(m_cbGewinnreihen->isChecked(), m_cbUpdates->isChecked());
    QString error;
    if (!m_settings.save(&error)) {
        dialogs().error(this, error);
        return;
    }
    const int stakeCents = int(std::lround(m_plus5Stake->value() * 100.0));
    if (stakeCents != m_settings.plus5StakeCents()
        && !m_settings.write(settingskeys::Plus5EinsatzCent, stakeCents, &error)) {
        dialogs().error(this, error);
        return;
    }
    m_changed = false;
}

void TFOptionen::BTransferClick()
{
    // The saved presets, not what the boxes show now. The tip generator is
    // made (not shown) if it is not there yet, so that it takes them.
    WindowRouter::instance().create(WindowId::Tippcenter);
    m_settings.transferPresets();
}

void TFOptionen::focusChanged(QWidget *old, QWidget *now)
{
    // Only a move inside this window: the focus coming back with the window's
    // activation enters nothing.
    if (!lies(old, this))
        return;
    if (lies(now, m_ticketFilesBox) || lies(now, m_updateChecksBox) || lies(now, m_tipCentreBox) || lies(now, m_ticketFiles))
        m_changed = true;
}

void TFOptionen::closeEvent(QCloseEvent *event)
{
    if (m_changed) {
        switch (dialogs().question(this,
                                   u"Die Einstellungen sind noch nicht gespeichert. Vor dem Schließen "
                                   u"speichern?"_s)) {
        case UserDialogs::Answer::Yes: BSaveClick(); break; // a failed save keeps the flag
        case UserDialogs::Answer::No: discardChanges(); break;
        case UserDialogs::Answer::Cancel: break;
        }
        if (m_changed) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void registerOptionsWindow(AppStores &stores)
{
    WindowRouter::instance().registerWindow(WindowId::Optionen, u"TFOptionen"_s, WindowRouter::Mode::Modal,
                                            [&stores] { return new TFOptionen(stores.settings); });
}

} // namespace vx
