#include "gui/printing/TFDetail.h"

#include "app/AppConstants.h"
#include "draws/KenoRules.h"

#include "gui/common/FormControls.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/SystemServices.h"
#include "gui/printing/PrintGrids.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kRowHeight = 18;
constexpr int kLabelWidth = 44;
constexpr int kCellWidth = 46;
constexpr int kTypeCellWidth = 56;

QTableView *grid(const QString &name, TextCellModel *model, bool digitsOnly, int labelWidth, int cellWidth,
                 QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    setUpEditGrid(view, kRowHeight, digitsOnly);
    view->horizontalHeader()->setMinimumSectionSize(10);
    view->setColumnWidth(0, labelWidth);
    for (int column = 1; column < model->columnCount(); ++column)
        view->setColumnWidth(column, cellWidth);
    return view;
}

CellPair *pairAt(auto &fields, int field, int index)
{
    return &fields[std::size_t(field)][std::size_t(index)];
}

} // namespace

QWidget *pairCaptions(const QString &first, int firstWidth, const QStringList &captions, int pairWidth, QWidget *parent)
{
    auto *strip = new QWidget(parent);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(1, 0, 0, 0);
    row->setSpacing(0);
    auto *head = new QLabel(first, strip);
    head->setFixedWidth(firstWidth);
    row->addWidget(head);
    for (const QString &caption : captions) {
        auto *label = new QLabel(caption, strip);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(pairWidth);
        label->setFrameShape(QFrame::StyledPanel);
        row->addWidget(label);
    }
    row->addStretch();
    return strip;
}

TFDetail::TFDetail(DerivedBoxes &boxes, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_boxes(boxes)
{
    setObjectName(u"TFDetail"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::Plain));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(noteLabel(u"Bevor Sie hier, bei den A1-Werten, umständlich Einzelwerte ändern, prüfen Sie zuvor die "
                             u"Korrektur über den B- und den C-Wert."_s,
                             this),
                   1);
    QPushButton *closeTop = fixedButton(u"BClose1"_s, u"Sch&ließen"_s, 100, 30, this);
    connect(closeTop, &QPushButton::clicked, this, &QWidget::close);
    top->addWidget(closeTop);
    layout->addLayout(top);
    layout->addWidget(
        noteLabel(u"Weichen alle Horizontal- bzw. Vertikalwerte jeweils um einen festen Wert ab, nutzen Sie "
                  u"die Ausdruck-Korrektur.  "_s,
                  this));
    layout->addWidget(createNumberPart(), 1);
    layout->addWidget(
        noteLabel(u"Die A2-, A3- und A4-Werte stimmen in ihren xy-Koordinaten in der Regel mit Koordinaten "
                  u"der Zahlenkästchen überein."_s,
                  this));
    layout->addWidget(
        noteLabel(u"Bei der x-Koordinate ist es augenfällig, die y-Koordinate weicht meist um das Vielfache "
                  u"des vertikalen Abstandes der Zahlenkästchen ab. "_s,
                  this));
    auto *lower = new QHBoxLayout;
    lower->addWidget(createTypePart(), 3);
    lower->addWidget(createStakePart(), 2);
    layout->addLayout(lower);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton *closeBottom = fixedButton(u"BClose2"_s, u"Sch&ließen"_s, 100, 30, this);
    connect(closeBottom, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(closeBottom);
    layout->addLayout(bottom);

    resize(886, 677);
    addHelpKey(this, helpcontext::SlipCoordinates);
}

QWidget *TFDetail::createNumberPart()
{
    auto *part = new QWidget(this);
    auto *layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QStringList fields;
    QStringList headers{u"Zahl"_s};
    for (int field = 1; field <= kSlipFields; ++field) {
        fields.append(u"Feld "_s + QString::number(field));
        headers << u" x"_s << u" y"_s;
    }
    layout->addWidget(pairCaptions(u"A1"_s, kLabelWidth, fields, 2 * kCellWidth, part));
    m_numbers = new TextCellModel(
        headers, [] { return kSlipNumbers; },
        [this](int row, int column) -> QString * {
            if (column == 0)
                return nullptr;
            CellPair *cell = pairAt(m_boxes.numbers, (column - 1) / 2, row);
            return column % 2 ? &cell->x : &cell->y;
        },
        [](int row, int) { return QString::number(row + 1); }, this);
    layout->addWidget(grid(u"GDetail"_s, m_numbers, true, kLabelWidth, kCellWidth, part), 1);
    return part;
}

QWidget *TFDetail::createTypePart()
{
    auto *box = new QGroupBox(u"KENO-Typen-Koordinaten aus A2- und A3-Werten"_s, this);
    box->setObjectName(u"GBTypen"_s);
    QStringList headers{u"Feld"_s};
    for (int type = kFirstSlipType; type < kFirstSlipType + kSlipTypes; ++type)
        headers.append(u"Typ "_s + QString::number(type));
    m_types = new TextCellModel(
        headers, [] { return 2 * kSlipFields; },
        [this](int row, int column) -> QString * {
            if (column == 0)
                return nullptr;
            CellPair *cell = pairAt(m_boxes.types, row / 2, column - 1);
            return row % 2 ? &cell->y : &cell->x;
        },
        [](int row, int) -> QString { return QString::number(row / 2 + 1) + u" -"_s + (row % 2 ? u" y"_s : u" x"_s); },
        this);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(grid(u"GA23"_s, m_types, false, kLabelWidth, kTypeCellWidth, box));
    return box;
}

QWidget *TFDetail::createStakePart()
{
    auto *box = new QGroupBox(u"Einsatzhöhe-Koordinaten aus A4-Wert"_s, this);
    box->setObjectName(u"GBEinsatz"_s);
    QStringList stakes;
    QStringList headers{u"   Feld"_s};
    for (int code = 1; code <= kSlipStakes; ++code) {
        stakes.append(QString::number(stakeEuro(code)) + u" Euro"_s);
        headers << u"     x"_s << u"     y"_s;
    }
    m_stakes = new TextCellModel(
        headers, [this] { return m_oneStake ? 1 : kSlipFields; },
        [this](int row, int column) -> QString * {
            if (column == 0)
                return nullptr;
            CellPair *cell = pairAt(m_boxes.stakes, row, (column - 1) / 2);
            return column % 2 ? &cell->x : &cell->y;
        },
        [this](int row, int) { return m_oneStake ? u"für alle"_s : QString::number(row + 1); }, this);
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(0);
    layout->addWidget(pairCaptions(QString(), kLabelWidth + 10, stakes, 2 * kCellWidth - 8, box));
    layout->addWidget(grid(u"GA4"_s, m_stakes, false, kLabelWidth + 10, kCellWidth - 4, box));
    return box;
}

void TFDetail::refresh()
{
    for (TextCellModel *model : {m_numbers, m_types, m_stakes})
        model->refresh();
}

void TFDetail::setOneStake(bool on)
{
    m_oneStake = on;
    m_stakes->refresh();
}

} // namespace vx
