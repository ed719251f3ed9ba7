#include "gui/tickets/TFcopy.h"

#include "app/AppConstants.h"
#include "app/Folders.h"
#include "common/Messages.h"
#include "common/SafeFile.h"
#include "common/TextFile.h"
#include "draws/KenoRules.h"
#include "tickets/TipLineImport.h"

#include "gui/common/FormControls.h"
#include "gui/common/GridSetup.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"
#include "gui/tickets/TipLineGridModel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kHelpContext = helpcontext::TicketEntry; // the import is explained there
constexpr int kRowHeight = 18;
constexpr int kLineColumnWidth = 44;
constexpr int kCellColumnWidth = 26;
constexpr int kButtonHeight = 38;
const QString kCloseHint = u"Programm beenden"_s;

QLabel *redLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

// A radio group whose items fill its columns from top to bottom, then left
// to right; the item at position i has the id i.
QGroupBox *radioGroup(const QString &name, const QString &caption, const QStringList &items, int columns,
                      QButtonGroup *&group, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto *grid = new QGridLayout(box);
    group = new QButtonGroup(box);
    const int perColumn = int(items.size() + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QRadioButton(items.at(i), box);
        item->setObjectName(name + QString::number(i));
        group->addButton(item, i);
        grid->addWidget(item, i % perColumn, i / perColumn);
    }
    return box;
}

} // namespace

TFcopy::TFcopy(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(new TipLineGridModel(this))
{
    setObjectName(u"TFcopy"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::TrailingBlank));

    auto *top = new QHBoxLayout;
    QPushButton *closeTop = fixedButton(u"BCloseTop"_s, u"Sch&ließen"_s, 100, 30, this);
    closeTop->setToolTip(kCloseHint);
    connect(closeTop, &QPushButton::clicked, this, &QWidget::close);
    top->addWidget(closeTop);
    top->addStretch();
    QPushButton *eingabe = fixedButton(u"BEingabe"_s, u"Spielschein einzeln\neingeben"_s, 150, kButtonHeight, this);
    eingabe->setToolTip(u"Tippreihen eingeben..."_s);
    // Ticket entry, for a few lines.
    connect(eingabe, &QPushButton::clicked, this, &TFcopy::BEingabeClick);
    top->addWidget(eingabe);

    auto *sides = new QHBoxLayout;
    sides->setSpacing(14);
    sides->addWidget(createTextSide(), 1);
    sides->addWidget(createChoiceSide(), 0);
    sides->addWidget(createGridSide(), 0);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton *closeBottom = fixedButton(u"BCloseBottom"_s, u"Sch&ließen"_s, 100, 30, this);
    closeBottom->setToolTip(kCloseHint);
    connect(closeBottom, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(closeBottom);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addLayout(sides, 1);
    layout->addLayout(bottom);

    resize(838, 482);
    addHelpKey(this, kHelpContext);
}

QWidget *TFcopy::createTextSide()
{
    auto *side = new QWidget(this);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *hint = new QLabel(
        u"Laden Sie in das Textfeld eine Textdatei ein oder fügen Sie diese über die Zwischenablage ein."_s, side);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    m_fileText = new QPlainTextEdit(side);
    m_fileText->setObjectName(u"M1"_s);
    m_fileText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_fileText->setMinimumWidth(220);
    layout->addWidget(m_fileText, 1);
    m_mPuf = new QPlainTextEdit(side);
    m_mPuf->setObjectName(u"MPuf"_s);
    m_mPuf->hide();

    auto *buttons = new QHBoxLayout;
    QPushButton *open = fixedButton(u"BOpen"_s, u"Text-Datei\nöffnen"_s, 100, kButtonHeight, side);
    connect(open, &QPushButton::clicked, this, &TFcopy::BOpenClick);
    QPushButton *paste = fixedButton(u"BZwischenablage"_s, u"Reihen aus\nZwischenablage"_s, 110, kButtonHeight, side);
    connect(paste, &QPushButton::clicked, this, &TFcopy::BZwischenablageClick);
    QPushButton *del = pictureButton(u"BDel"_s, u"edit-delete"_s, u"Textfeld leeren"_s, kButtonHeight, side);
    connect(del, &QPushButton::clicked, this, &TFcopy::BDelClick);
    buttons->addWidget(open);
    buttons->addWidget(paste);
    buttons->addStretch();
    buttons->addWidget(del);
    layout->addLayout(buttons);
    return side;
}

QWidget *TFcopy::createChoiceSide()
{
    auto *side = new QWidget(this);
    side->setFixedWidth(180);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *hint = redLabel(
        u"Vor dem Auslesen des Textfeldes geben Sie bitte den Kenotyp und den Einsatz pro Reihe an."_s, side);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    QStringList types;
    for (int type = kMinKenoType; type <= kMaxKenoType; ++type)
        types.append(QString::number(type));
    layout->addWidget(radioGroup(u"RGTyp"_s, u"KENO-Typ"_s, types, 3, m_rgTyp, side));
    QStringList stakes;
    for (int code = 1; code < int(kStakeEuro.size()); ++code)
        stakes.append(stakeCaption(code));
    layout->addWidget(radioGroup(u"RGEinsatz"_s, u"Einsatz"_s, stakes, 2, m_rgEinsatz, side));
    for (QButtonGroup *group : {m_rgTyp, m_rgEinsatz})
        connect(group, &QButtonGroup::idClicked, this, &TFcopy::choiceMade);

    m_bAuslesen = fixedButton(u"BAuslesen"_s, u"Textfeld\nauslesen"_s, 120, kButtonHeight, side);
    m_bAuslesen->setEnabled(false);
    connect(m_bAuslesen, &QPushButton::clicked, this, &TFcopy::BAuslesenClick);
    layout->addWidget(m_bAuslesen, 0, Qt::AlignHCenter);
    layout->addStretch();
    return side;
}

QWidget *TFcopy::createGridSide()
{
    auto *side = new QWidget(this);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(redLabel(u"Jeweils sechs Spielreihen werden in einer Spielschein-\nDatei gespeichert. "
                               u"Dafür wird der eingegebene Datei-\nname um eine laufende Nummer ergänzt. "_s,
                               side));

    auto *buttons = new QHBoxLayout;
    QPushButton *save = fixedButton(u"BSave"_s, u"Als Spielscheine\nspeichern"_s, 130, kButtonHeight, side);
    connect(save, &QPushButton::clicked, this, &TFcopy::BSaveClick);
    QPushButton *clear = pictureButton(u"BClearGrid"_s, u"edit-clear"_s, u"Tabelle leeren"_s, kButtonHeight, side);
    connect(clear, &QPushButton::clicked, this, &TFcopy::clearGridClick);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(clear);
    layout->addLayout(buttons);

    m_lineGrid = new QTableView(side);
    m_lineGrid->setObjectName(u"G1"_s);
    m_lineGrid->setModel(m_model);
    setUpGrid(m_lineGrid, kRowHeight);
    setGridColumnWidth(m_lineGrid, TipLineGridModel::ColLine, kLineColumnWidth);
    for (int column = TipLineGridModel::ColFirstCell; column < TipLineGridModel::ColumnCount; ++column)
        setGridColumnWidth(m_lineGrid, column, kCellColumnWidth);
    m_lineGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    int width = m_lineGrid->frameWidth() * 2 + m_lineGrid->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < TipLineGridModel::ColumnCount; ++column)
        width += m_lineGrid->columnWidth(column);
    m_lineGrid->setFixedWidth(width);
    layout->addWidget(m_lineGrid, 1);
    return side;
}

// --- Choices ----------------------------------------------------------------

int TFcopy::chosenType() const
{
    const int position = m_rgTyp->checkedId();
    return position < 0 ? 0 : position + kMinKenoType;
}

int TFcopy::chosenStakeCode() const
{
    const int position = m_rgEinsatz->checkedId();
    return position < 0 ? 0 : position + 1;
}

void TFcopy::choiceMade()
{
    if (chosenType() != 0 && chosenStakeCode() != 0)
        m_bAuslesen->setEnabled(true);
}

// --- Text field -------------------------------------------------------------

void TFcopy::BOpenClick()
{
    const QString path = dialogs().openFileName(this, u"Datei wählen"_s, dataFolder(), u"Text-Datei (*.txt *.csv)"_s);
    if (path.isEmpty())
        return;
    QByteArray bytes;
    QString error;
    if (!readWholeFile(path, bytes, &error, kMaxTipTextSize)) {
        dialogs().error(this,
                        withAbortNote(u"Die Datei „"_s + path + u"“ kann nicht gelesen werden: "_s + error + u'.'));
        return;
    }
    m_fileText->setPlainText(decodeTextFile(bytes));
}

void TFcopy::BZwischenablageClick()
{
    m_fileText->insertPlainText(systemServices().clipboardText());
    m_fileText->setFocus();
}

void TFcopy::BDelClick()
{
    m_fileText->clear();
}

// --- Grid -------------------------------------------------------------------

void TFcopy::BAuslesenClick()
{
    if (chosenType() == 0 || chosenStakeCode() == 0)
        return;
    if (m_fileText->toPlainText().isEmpty()) {
        dialogs().error(this, withAbortNote(u"Das Textfeld ist leer. Es gibt nichts zu übertragen."_s));
        return;
    }
    // Read from the buffer: the text field keeps the user's text, its
    // cursor and its undo steps.
    m_mPuf->setPlainText(m_fileText->toPlainText());
    m_model->setLines(readTipLines(m_mPuf->toPlainText(), chosenType()));
}

void TFcopy::clearGridClick()
{
    m_model->clearCells();
}

void TFcopy::BEingabeClick()
{
    WindowRouter::instance().show(WindowId::Eingabe);
}

// --- Saving -----------------------------------------------------------------

bool TFcopy::refusedLines()
{
    if (m_model->lines().isEmpty() || chosenType() == 0 || chosenStakeCode() == 0) {
        dialogs().error(this,
                        withAbortNote(u"Die Tabelle enthält keine Tippreihen. Bitte lesen Sie zuerst das "
                                      u"Textfeld aus."_s));
        return true;
    }
    if (const std::optional<TipLineProblem> problem = checkTipLines(m_model->lines(), chosenType())) {
        dialogs().error(this, withAbortNote(tipLineProblemText(*problem)));
        return true;
    }
    return false;
}

void TFcopy::BSaveClick()
{
    // Bad lines are refused before the user names the series.
    if (refusedLines())
        return;
    // The files written are the series' own names: the question about them is asked here.
    const QString path
        = dialogs().saveFileName(this, u"KENO-Schein-Datei(en) speichern"_s, dataFolder(), ticketSeriesFileFilter(),
                                 ticketFileSuffix(), UserDialogs::Replacing::CallerAsks);
    if (path.isEmpty())
        return;
    const SeriesNeighbours neighbours = seriesNeighbours(path, int(m_model->lines().size()));
    if (!neighbours.replaced.isEmpty()
        && dialogs().question(this, seriesReplaceQuestion(neighbours)) != UserDialogs::Answer::Yes)
        return;
    if (saveSeries(path) && neighbours.replaced.isEmpty() && !neighbours.stale.isEmpty())
        dialogs().information(this, staleSeriesFilesText(neighbours));
}

bool TFcopy::saveSeries(const QString &chosenPath)
{
    if (refusedLines())
        return false;
    const SeriesSaveResult result = saveTipLineSeries(chosenPath, m_model->lines(), chosenType(), chosenStakeCode());
    if (result.outcome == SeriesSaveResult::Outcome::Saved)
        return true;
    // The lines passed the check above, so only the write can fail here.
    dialogs().error(this, withAbortNote(seriesWriteFailureText(result)));
    return false;
}

void registerCopyWindow()
{
    WindowRouter::instance().registerWindow(WindowId::Copy, u"TFcopy"_s, WindowRouter::Mode::Show,
                                            [] { return new TFcopy; });
}

} // namespace vx
