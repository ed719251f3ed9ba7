#include "gui/printing/TFDruck.h"

#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "settings/Settings.h"
#include "tickets/TicketFile.h"

#include "gui/common/FormControls.h"
#include "gui/common/GridSetup.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"
#include "gui/printing/PrintGrids.h"
#include "gui/printing/SlipExtrasPanel.h"
#include "gui/printing/SlipPrintRun.h"
#include "gui/printing/SlipPrinter.h"
#include "gui/printing/SvgPicture.h"
#include "gui/printing/TFDetail.h"
#include "gui/printing/TFfrDruck.h"
#include "render/SlipPainter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kHelpContext = helpcontext::SlipLayout;
constexpr int kClientWidth = 1140;
constexpr int kClientHeight = 660;
constexpr int kRowHeight = 18;
constexpr int kEditWidth = 46;
const QString kSettingsOnly = u"Nur für Zahl 1 Angaben machen!"_s;

QString fileFolder()
{
    return dataFolder();
}

// A file name from a save dialog gets the default extension when it has none.
QString withExtension(const QString &path, const QString &extension)
{
    return QFileInfo(path).suffix().isEmpty() ? path + u'.' + extension : path;
}

} // namespace

void registerPrintWindow(AppStores &stores)
{
    WindowRouter::instance().registerWindow(WindowId::Druck, u"TFDruck"_s, WindowRouter::Mode::OpenOrRestore,
                                            [&stores] { return new TFDruck(stores.settings); });
}

TFDruck::TFDruck(Settings &settings, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_tipRows(new TipRowModel(this))
{
    setObjectName(u"TFDruck"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::Plain));
    m_layout.arrangement.reset();
    createToolbar();

    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->addWidget(createLayoutColumn());
    columns->addWidget(createFieldColumn(), 1);
    m_extrasPanel = new SlipExtrasPanel(this);
    columns->addWidget(m_extrasPanel);
    columns->addWidget(createTicketColumn());
    setCentralWidget(central);

    // The coordinate window comes with the print window and lives as long.
    m_detail = new TFDetail(m_boxes, this);
    connect(m_oneStake, &QCheckBox::toggled, m_detail, &TFDetail::setOneStake);

    const QToolBar *bar = findChild<QToolBar *>();
    resize(kClientWidth, kClientHeight + (bar ? bar->sizeHint().height() : 0));
    addHelpKey(this, kHelpContext);
}

TFDruck::~TFDruck() = default;

void TFDruck::createToolbar()
{
    QToolBar *bar = addWindowToolbar(this);
    addCloseButton(bar, this);
    connect(addToolButton(bar, u"BFormatOpen"_s, u"document-open"_s, u"Scheinformat öffnen..."_s), &QAction::triggered,
            this, &TFDruck::openFormatClick);
    connect(addToolButton(bar, u"BFormatSave"_s, u"document-save"_s, u"Scheinformat speichern..."_s),
            &QAction::triggered, this, &TFDruck::saveFormatClick);
    bar->addWidget(noteLabel(u" Datei "_s, bar, false));
    m_file = new QLineEdit(bar);
    m_file->setObjectName(u"EDatei"_s);
    m_file->setReadOnly(true);
    m_file->setFixedWidth(320);
    bar->addWidget(m_file);
    connect(addToolButton(bar, u"BDetail"_s, u"x-office-spreadsheet"_s, u"Alle A-Werte anzeigen"_s),
            &QAction::triggered, this, &TFDruck::showDetailClick);
    addToolbarSpacer(bar);
    opensHelp(addToolButton(bar, u"BitBtn2"_s, u"help-contents"_s, u"Hilfe"_s), kHelpContext);
}

QWidget *TFDruck::createLayoutColumn()
{
    auto *column = new QWidget(this);
    column->setFixedWidth(250);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(redNote(u"Bitte unbedingt beachten: alle Maße sind in 10tel Millimeter anzugeben!"_s, column));
    layout->addWidget(redNote(
        u"Beträgt  z. B. der Kästchen-Abstand von 1 bis 7 22 mm, ist für B die Zahl 220 einzutragen."_s, column));
    layout->addWidget(new SvgPicture(u"ImgSchein"_s, u":/printing/slip-layout.svg"_s, column, 175), 0,
                      Qt::AlignHCenter);
    layout->addWidget(
        noteLabel(u"Die A-Werte stehen für die x-y-Koordinaten eines einzelnen Kästchen. Nur wenige "
                  u"A1-Werte müssen rechts in die Tabellen eingetragen werden, der Rest wird entwickelt."_s,
                  column));

    layout->addWidget(noteLabel(u"Abstände:"_s, column, false));
    auto *distances = new QHBoxLayout;
    m_b = digitEdit(u"eAbstandh"_s, u"220"_s, 3, column);
    m_c = digitEdit(u"eAbstandv"_s, u"360"_s, 3, column);
    for (auto [caption, edit] : {std::pair{u"B="_s, m_b}, std::pair{u"C="_s, m_c}}) {
        distances->addWidget(noteLabel(caption, column, false));
        edit->setFixedWidth(kEditWidth);
        distances->addWidget(edit);
    }
    // B and C take no tab: they are the only edits that refuse it.
    distances->addStretch();
    QPushButton *clearA24 = fixedButton(u"BA24"_s, u"A2-A4"_s, 60, 24, column);
    connect(clearA24, &QPushButton::clicked, this, &TFDruck::clearA24Click);
    distances->addWidget(clearA24);
    layout->addLayout(distances);

    layout->addWidget(noteLabel(u"A2 bis A4-Werte für Tippfeld 1 angeben:"_s, column));
    m_a24 = new TextCellModel(
        {u"Wert"_s, u"   x"_s, u"   y"_s}, [] { return 3; },
        [this](int row, int column) -> QString * {
            CellPair &cell = m_layout.a24[std::size_t(row)];
            return column == 1 ? &cell.x : column == 2 ? &cell.y : nullptr;
        },
        [](int row, int) -> QString { return u"  A"_s + QString::number(row + 2); }, this);
    auto *a24 = new QTableView(column);
    a24->setObjectName(u"GA24"_s);
    a24->setModel(m_a24);
    setUpEditGrid(a24, kRowHeight, false);
    for (int c = 0; c < 3; ++c)
        a24->setColumnWidth(c, 60);
    a24->setFixedHeight(a24->horizontalHeader()->sizeHint().height() + 3 * kRowHeight + 4);
    layout->addWidget(a24);

    layout->addWidget(noteLabel(u"Bitte beachten!"_s, column));
    layout->addWidget(
        noteLabel(u"Lässt Ihr Spielschein nur die Angabe einer Einsatzhöhe für alle Tipps/Felder zu?"_s, column));
    m_oneStake = new QCheckBox(u"Ja"_s, column);
    m_oneStake->setObjectName(u"cbNur"_s);
    layout->addWidget(m_oneStake);

    auto *group = new QGroupBox(u"Tippfelder-Anordnung (Reihe x Felder)"_s, column);
    group->setObjectName(u"RG1"_s);
    auto *radios = new QHBoxLayout(group);
    m_arrangement = new QButtonGroup(group);
    for (int position = 0; position < kArrangements; ++position) {
        auto *radio = new QRadioButton(arrangementCaption(Arrangement(position)), group);
        radio->setObjectName(u"RG1"_s + QString::number(position));
        m_arrangement->addButton(radio, position);
        radios->addWidget(radio);
    }
    connect(m_arrangement, &QButtonGroup::idClicked, this, &TFDruck::NeuBerechnen);
    layout->addWidget(group);
    layout->addStretch();
    return column;
}

QWidget *TFDruck::createFieldColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *head = new QHBoxLayout;
    head->addWidget(noteLabel(u"Sparen Sie unnötigen Aufwand:"_s, column, false));
    head->addWidget(helpButton(u"BHilfeAufwand"_s, helpcontext::SlipCoordinates, column));
    head->addStretch();
    layout->addLayout(head);
    layout->addWidget(noteLabel(u"Beide Koordinaten (x,y) für den A1-Wert sind jeweils nur für das Kästchen \"1\" des "
                                u"ersten Tippfeldes einer Reihe anzugeben. Ansonsten reicht die x-Koordinate."_s,
                                column));
    layout->addWidget(noteLabel(u"Sind die Tippfelder in zwei Reihen angeordnet, ist nur für das erste Tippfeld der "
                                u"zweiten Reihe die y-Koordinate für die Zahl 1 anzugeben."_s,
                                column));
    layout->addWidget(noteLabel(u"Anschließend \"Automatisch ausfüllen\" klicken"_s, column));

    auto *baseData = new QHBoxLayout;
    QPushButton *openBase = fixedButton(u"BBasisOpen"_s, u"Basis-Daten öffnen..."_s, 150, 30, column);
    connect(openBase, &QPushButton::clicked, this, &TFDruck::openBaseDataClick);
    QPushButton *saveBase = fixedButton(u"BBasisSave"_s, u"Nur die Basis-\nDaten speichern..."_s, 150, 38, column);
    connect(saveBase, &QPushButton::clicked, this, &TFDruck::saveBaseDataClick);
    baseData->addWidget(openBase);
    baseData->addWidget(saveBase);
    baseData->addStretch();
    layout->addLayout(baseData);
    layout->addWidget(redNote(kSettingsOnly, column));

    auto *strip = new QWidget;
    auto *frames = new QHBoxLayout(strip);
    frames->setContentsMargins(0, 5, 0, 0);
    frames->setSpacing(3);
    for (int field = 1; field <= kSlipFields; ++field) {
        auto *frame = new TFfrDruck(field, m_layout.fields[std::size_t(field - 1)], strip);
        m_frames[std::size_t(field - 1)] = frame;
        frames->addWidget(frame);
    }
    auto *scroll = new QScrollArea(column);
    scroll->setObjectName(u"SBFelder"_s);
    scroll->setWidget(strip);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setFixedHeight(strip->sizeHint().height() + 24);
    layout->addWidget(scroll);

    auto *buttons = new QGridLayout;
    QPushButton *fill = fixedButton(u"BAuto"_s, u"Automatisch ausfüllen"_s, 150, 30, column);
    connect(fill, &QPushButton::clicked, this, &TFDruck::autoFillClick);
    m_undoButton = fixedButton(u"BUndo"_s, u"Ausfüllen rückgängig"_s, 150, 30, column);
    m_undoButton->setEnabled(false);
    connect(m_undoButton, &QPushButton::clicked, this, &TFDruck::undoClick);
    QPushButton *all = fixedButton(u"BAlle"_s, u"Alle Felder"_s, 90, 30, column);
    all->setToolTip(u"Alle Felder leeren"_s);
    connect(all, &QPushButton::clicked, this, &TFDruck::clearAllClick);
    buttons->addWidget(fill, 0, 0);
    buttons->addWidget(m_undoButton, 0, 1);
    buttons->addWidget(all, 1, 0);
    buttons->setColumnStretch(2, 1);
    layout->addLayout(buttons);
    layout->addWidget(noteLabel(u"Nach dem autom. Ausfüllen und Angabe der B- und C-Abstände:"_s, column));
    m_extract = fixedButton(u"BExtrahieren"_s, u"A-Werte extrahieren"_s, 150, 30, column);
    m_extract->setEnabled(false);
    connect(m_extract, &QPushButton::clicked, this, &TFDruck::extractClick);
    layout->addWidget(m_extract);
    layout->addStretch();
    return column;
}

QWidget *TFDruck::createTicketColumn()
{
    auto *column = new QWidget(this);
    column->setFixedWidth(280);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QPushButton *open = fixedButton(u"BOpen2"_s, u"Spielschein ö&ffnen..."_s, 160, 30, column);
    connect(open, &QPushButton::clicked, this, &TFDruck::BOpen2Click);
    layout->addWidget(open);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(noteLabel(u"Datei"_s, column, false));
    m_ticketFile = new QLineEdit(column);
    m_ticketFile->setObjectName(u"ESchein"_s);
    m_ticketFile->setReadOnly(true);
    fileRow->addWidget(m_ticketFile);
    layout->addLayout(fileRow);

    auto *rows = new QTableView(column);
    rows->setObjectName(u"GReihen"_s);
    rows->setModel(m_tipRows);
    setUpGrid(rows, kRowHeight);
    // Every column as wide as its header at the program's fonts (no cell holds
    // more digits than its header has characters), and the grid as wide as
    // its columns: a cut would hide the tenth number.
    setGridColumnWidth(rows, TipRowModel::ColLine, 34);
    setGridColumnWidth(rows, TipRowModel::ColType, 28);
    setGridColumnWidth(rows, TipRowModel::ColStake, 24);
    for (int c = TipRowModel::ColFirstNumber; c < TipRowModel::ColumnCount; ++c)
        setGridColumnWidth(rows, c, 20);
    rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows->setFixedSize(rows->horizontalHeader()->length() + 2 * rows->frameWidth(),
                       rows->horizontalHeader()->sizeHint().height() + kTicketFields * kRowHeight
                           + 2 * rows->frameWidth());
    column->setFixedWidth(qMax(column->width(), rows->width()));
    layout->addWidget(rows);

    auto *range = new QGridLayout;
    range->addWidget(noteLabel(u"Ausdruck ab Tippreihe:"_s, column, false), 0, 0);
    m_start = digitEdit(u"EStart"_s, u"1"_s, 4, column);
    range->addWidget(m_start, 0, 1);
    range->addWidget(noteLabel(u"bis Tippreihe:"_s, column, false), 1, 0);
    m_end = digitEdit(u"EEnde"_s, QString(), 4, column);
    range->addWidget(m_end, 1, 1);
    range->addWidget(noteLabel(u"Benötigte Tippscheine:"_s, column, false), 2, 0);
    m_slipCount = noteLabel(QString(), column, false);
    m_slipCount->setObjectName(u"LAnzTs"_s);
    range->addWidget(m_slipCount, 2, 1);
    layout->addLayout(range);
    for (QLineEdit *edit : {m_start, m_end})
        connect(edit, &QLineEdit::textChanged, this, &TFDruck::NeuBerechnen);

    m_ask = new QCheckBox(u"Fragen, ob Ausdruck korrekt ist"_s, column);
    m_ask->setObjectName(u"cbFragen"_s);
    m_ask->setChecked(true);
    layout->addWidget(m_ask);
    auto *run = new QHBoxLayout;
    m_printButton = fixedButton(u"BAusdruck"_s, u"Drucken starten"_s, 130, 30, column);
    connect(m_printButton, &QPushButton::clicked, this, &TFDruck::BAusdruckClick);
    m_stopButton = fixedButton(u"BStop"_s, u"Drucken stoppen"_s, 130, 30, column);
    m_stopButton->setEnabled(false);
    connect(m_stopButton, &QPushButton::clicked, this, &TFDruck::BStopClick);
    run->addWidget(m_printButton);
    run->addWidget(m_stopButton);
    layout->addLayout(run);

    // Before the first real slip: look at the run and test the format.
    auto *check = new QHBoxLayout;
    QPushButton *preview = fixedButton(u"BVorschau"_s, u"Seitenansicht"_s, 95, 30, column);
    preview->setToolTip(u"Zeigt die Scheine des Ausdrucks, wie der Drucker sie druckt"_s);
    connect(preview, &QPushButton::clicked, this, &TFDruck::previewClick);
    QPushButton *pdf = fixedButton(u"BPdf"_s, u"Als PDF\nspeichern..."_s, 95, 38, column);
    pdf->setToolTip(u"Speichert die Scheine des Ausdrucks als PDF-Datei, ein Schein je Seite"_s);
    connect(pdf, &QPushButton::clicked, this, &TFDruck::pdfClick);
    QPushButton *test = fixedButton(u"BProbedruck"_s, u"Probedruck"_s, 95, 30, column);
    test->setToolTip(u"Druckt auf normales Papier ein Kreuz mit Beschriftung an jedes Kästchen des "
                     u"Scheinformats, zum Vergleich mit einem Spielschein"_s);
    connect(test, &QPushButton::clicked, this, &TFDruck::testPrintClick);
    check->addWidget(preview);
    check->addWidget(pdf);
    check->addWidget(test);
    layout->addLayout(check);
    layout->addWidget(noteLabel(u"So wird der Spielschein in den Drucker gelegt:"_s, column));
    layout->addWidget(new SvgPicture(u"ImgEinzug"_s, u":/printing/slip-feed.svg"_s, column), 0, Qt::AlignHCenter);
    layout->addStretch();
    return column;
}

void TFDruck::gather()
{
    m_layout.arrangement = arrangement();
    m_layout.b = m_b->text();
    m_layout.c = m_c->text();
    m_layout.oneStake = m_oneStake->isChecked();
    m_extras = m_extrasPanel->texts();
}

void TFDruck::showTexts()
{
    if (m_layout.arrangement)
        m_arrangement->button(int(*m_layout.arrangement))->setChecked(true);
    m_b->setText(m_layout.b);
    m_c->setText(m_layout.c);
    m_oneStake->setChecked(m_layout.oneStake);
    m_extrasPanel->showTexts(m_extras);
    m_a24->refresh();
    for (TFfrDruck *frame : m_frames)
        frame->refresh();
    m_detail->setOneStake(m_layout.oneStake);
    m_detail->refresh();
}

void TFDruck::showMessage(const LayoutMessage &message)
{
    if (message.kind == LayoutMessage::Kind::Error)
        dialogs().error(this, message.text);
    else
        dialogs().information(this, message.text);
}

bool TFDruck::report(const StepOutcome &outcome)
{
    if (outcome.message)
        showMessage(*outcome.message);
    return outcome.ok;
}

bool TFDruck::confirm(const QString &question)
{
    return dialogs().question(this, question) == UserDialogs::Answer::Yes;
}

Confirm TFDruck::confirmer()
{
    return [this](const QString &question) { return confirm(question); };
}

std::optional<Arrangement> TFDruck::arrangement() const
{
    return arrangementAt(m_arrangement->checkedId());
}

void TFDruck::takeSnapshot(QStringView actionWord)
{
    m_undo = takeUndoSnapshot(m_layout.fields, actionWord);
    m_undoButton->setText(m_undo->caption);
    m_undoButton->setEnabled(true);
}

void TFDruck::setFileShown(const QString &prefix, const QString &path)
{
    m_file->setText(prefix + QFileInfo(path).fileName());
}

void TFDruck::autoFillClick()
{
    gather();
    const AutoFillResult result = autoFill(m_layout, confirmer());
    if (!report(result.outcome))
        return;
    takeSnapshot(kFillActionWord);
    m_layout.fields = result.grids;
    showTexts();
    m_extract->setEnabled(true);
}

void TFDruck::undoClick()
{
    if (!m_undo)
        return;
    m_layout.fields = m_undo->grids;
    m_undoButton->setEnabled(false);
    m_extract->setEnabled(extractionAfterUndo(m_layout.fields));
    showTexts();
}

void TFDruck::clearAllClick()
{
    takeSnapshot(kClearActionWord);
    clearFieldGrids(m_layout.fields);
    m_extract->setEnabled(false);
    showTexts();
}

void TFDruck::clearA24Click()
{
    m_layout.a24.fill(CellPair{});
    m_a24->refresh();
}

void TFDruck::saveBaseDataClick()
{
    gather();
    const BaseDataResult result = baseDataFromLayout(m_layout);
    if (!report(result.outcome))
        return;
    const QString chosen
        = dialogs().saveFileName(this, u"Basis-Daten speichern"_s, fileFolder(), baseDataFileFilter(), u"vxba"_s);
    if (chosen.isEmpty())
        return;
    QString error;
    if (!BasisDatenSchreiben(chosen, result.data, &error))
        dialogs().error(this, error);
}

void TFDruck::openBaseDataClick()
{
    const QString path = dialogs().openFileName(this, u"Basis-Daten einlesen"_s, fileFolder(), baseDataFileFilter());
    if (path.isEmpty())
        return;
    TBasisDaten data;
    QString error;
    if (!BasisDatenLesen(path, data, &error)) {
        dialogs().error(this, error);
        return;
    }
    gather();
    takeSnapshot(kClearActionWord);
    m_extract->setEnabled(false);
    applyBaseData(data, m_layout);
    showTexts();
}

void TFDruck::extractClick()
{
    gather();
    const bool shown = extractCoordinates(m_layout, m_boxes, confirmer(),
                                          [this](const LayoutMessage &message) { showMessage(message); });
    m_detail->refresh();
    if (shown)
        showDetailClick();
}

void TFDruck::showDetailClick()
{
    m_detail->setOneStake(m_oneStake->isChecked());
    m_detail->show();
    m_detail->raise();
    m_detail->activateWindow();
}

void TFDruck::openFormatClick()
{
    const QString path
        = dialogs().openFileName(this, u"Druck-Parameter einlesen"_s, fileFolder(), printFormatFileFilter());
    if (path.isEmpty() || !FormatEinlesen(path))
        return;
    QString error;
    if (!m_settings.write(settingskeys::Formatdatei, QFileInfo(path).absoluteFilePath(), &error))
        dialogs().error(this, error);
}

bool TFDruck::FormatEinlesen(const QString &path)
{
    QString error;
    if (!FormatLesen(path, m_format, &error)) {
        dialogs().error(this, error);
        return false;
    }
    gather();
    applyFormat(m_format, m_layout, m_boxes, m_extras);
    showTexts();
    NeuBerechnen();
    setFileShown(u"Geöffnet: "_s, path);
    return true;
}

void TFDruck::saveFormatClick()
{
    if (!arrangement()) {
        showMessage(missingArrangementMessage());
        return;
    }
    const QString chosen = dialogs().saveFileName(this, u"Druck-Parameter speichern"_s, fileFolder(),
                                                  printFormatFileFilter(), u"vxdr"_s);
    if (!chosen.isEmpty())
        saveFormat(chosen);
}

bool TFDruck::saveFormat(const QString &path)
{
    gather();
    const StepOutcome outcome = formatFromTexts(m_layout, m_boxes, m_extras, confirmer(), m_format);
    m_detail->refresh();
    if (!report(outcome))
        return false;
    QString error;
    if (!FormatSchreiben(path, m_format, &error)) {
        dialogs().error(this, error);
        return false;
    }
    setFileShown(u"Gespeichert: "_s, path);
    if (m_settings.read(settingskeys::Formatdatei).isEmpty()
        && !m_settings.write(settingskeys::Formatdatei, QFileInfo(path).absoluteFilePath(), &error))
        dialogs().error(this, error);
    return true;
}

void TFDruck::BOpen2Click()
{
    const QStringList files
        = dialogs().openFileNames(this, u"Spielschein-Datei einlesen"_s, fileFolder(), ticketFileFilter());
    if (!files.isEmpty())
        readTicket(files.first());
}

bool TFDruck::readTicket(const QString &path)
{
    TSchein ticket;
    QString error;
    if (!ScheinLesen(path, ticket, &error)) {
        dialogs().error(this, error);
        return false;
    }
    m_extrasPanel->checks().plus5->setChecked(playsPlus5(ticket));
    const QList<TipRow> rows = tipRowsFromTicket(ticket);
    m_tipRows->setRows(rows);
    m_end->setText(QString::number(rows.size()));
    NeuBerechnen();
    m_ticketFile->setText(QFileInfo(path).fileName());
    return true;
}

void TFDruck::NeuBerechnen()
{
    const std::optional<Arrangement> chosen = arrangement();
    const std::optional<int> count = slipCount(m_start->text(), m_end->text(), chosen ? fieldsPerSlip(*chosen) : 0);
    if (count)
        m_slipCount->setText(QString::number(*count));
}

bool TFDruck::readyToPrint()
{
    gather();
    std::optional<LayoutMessage> refusal = nothingToPrint(m_tipRows->rows());
    if (!refusal && !m_layout.arrangement)
        refusal = missingArrangementMessage();
    if (refusal)
        showMessage(*refusal);
    return !refusal;
}

std::optional<QList<PlannedSlip>> TFDruck::plannedRun()
{
    gather();
    const RunLines lines = runLines(m_start->text(), m_end->text(), int(m_tipRows->rowCount()));
    m_start->setText(lines.startText);
    m_end->setText(lines.endText);
    SlipRunSettings settings;
    if (!report(lines.outcome) || !report(slipExtrasFromTexts(m_extras, settings.extras)))
        return std::nullopt;
    settings.fieldsPerSlip = fieldsPerSlip(*m_layout.arrangement);
    settings.firstLine = lines.first;
    settings.lastLine = lines.last;
    settings.oneStake = m_layout.oneStake;
    NeuBerechnen();
    return planSlips(m_format, m_tipRows->rows(), settings);
}

void TFDruck::BAusdruckClick()
{
    if (!readyToPrint())
        return;
    SlipPrinter &printer = slipPrinter();
    if (!printer.setup(this))
        return;
    const std::optional<QList<PlannedSlip>> slips = plannedRun();
    if (!slips)
        return;
    m_stop = false;
    m_stopButton->setEnabled(true);
    m_printButton->setEnabled(false); // no second run inside this one
    const RunEnd end = runSlipPrinting(printer, *slips, m_ask->isChecked(), this, [this] { return m_stop; });
    m_printButton->setEnabled(true);
    if (end == RunEnd::PrinterRefused)
        dialogs().error(this, u"Der Drucker nimmt den Auftrag nicht an."_s);
    // After Cancel the stop button stays as it was.
    if (end != RunEnd::Cancelled)
        m_stopButton->setEnabled(false);
}

void TFDruck::BStopClick()
{
    if (dialogs().question(this, u"Soll der Ausdruck gestoppt werden?."_s) != UserDialogs::Answer::Yes)
        return;
    m_stop = true;
    m_stopButton->setEnabled(false);
}

void TFDruck::previewClick()
{
    if (!readyToPrint())
        return;
    if (const std::optional<QList<PlannedSlip>> slips = plannedRun())
        slipPrinter().preview(this, *slips);
}

void TFDruck::pdfClick()
{
    if (!readyToPrint())
        return;
    const std::optional<QList<PlannedSlip>> slips = plannedRun();
    if (!slips)
        return;
    const QString chosen = dialogs().saveFileName(this, u"Als PDF speichern"_s, fileFolder(), u"PDF-Datei (*.pdf)"_s);
    if (chosen.isEmpty())
        return;
    QString error;
    if (!writeSlipsPdf(withExtension(chosen, u"pdf"_s), slipJobTitle(), *slips, &error))
        dialogs().error(this, error);
}

void TFDruck::testPrintClick()
{
    gather();
    if (!m_layout.arrangement) {
        showMessage(missingArrangementMessage());
        return;
    }
    SlipExtras extras;
    if (!report(slipExtrasFromTexts(m_extras, extras)))
        return;
    SlipPrinter &printer = slipPrinter();
    if (!printer.setup(this))
        return;
    if (!printer.beginJob(u"Probedruck"_s)) {
        dialogs().error(this, u"Der Drucker nimmt den Auftrag nicht an."_s);
        return;
    }
    paintTestSheet(*printer.painter(), printer.geometry(),
                   testSheetBoxes(m_format, fieldsPerSlip(*m_layout.arrangement), extras));
    printer.endJob();
}

void TFDruck::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        readSettings();
}

void TFDruck::readSettings()
{
    if (!m_settings.fileExists())
        return;
    const Settings &settings = m_settings;
    const SlipExtrasPanel::Checks &checks = m_extrasPanel->checks();
    checks.plus5->setChecked(settings.read(settingskeys::Zusatz1));
    checks.laufzeit->setChecked(settings.read(settingskeys::Zusatz2));
    checks.joker->setChecked(settings.read(settingskeys::Zusatz3));
    checks.printNumber->setChecked(settings.read(settingskeys::ScheinNr));
    m_ask->setChecked(settings.read(settingskeys::Fragen));
    const QString format = settings.read(settingskeys::Formatdatei);
    if (!format.isEmpty() && QFileInfo(format).isFile())
        FormatEinlesen(format);
}

} // namespace vx
