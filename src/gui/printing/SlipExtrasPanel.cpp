#include "gui/printing/SlipExtrasPanel.h"

#include "gui/common/HelpContexts.h"
#include "gui/printing/PrintGrids.h"
#include "gui/printing/SvgPicture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kWidth = 230;
constexpr int kEditWidth = 46;

} // namespace

SlipExtrasPanel::SlipExtrasPanel(QWidget *parent)
    : QGroupBox(u"Koordinaten für plus 5 etc."_s, parent)
{
    QGroupBox *box = this;
    setObjectName(u"GBZusatz"_s);
    setFixedWidth(kWidth);
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(3);
    auto pairRow = [box](const QString &caption, const QString &name, const QString &x, const QString &y,
                         PairEdits &edits, int maxLength = 4) {
        auto *row = new QHBoxLayout;
        if (!caption.isEmpty())
            row->addWidget(noteLabel(caption, box, false));
        edits.x = digitEdit(name + u"1"_s, x, maxLength, box);
        edits.y = digitEdit(name + u"2"_s, y, maxLength, box);
        for (auto [axis, edit] : {std::pair{u"x="_s, edits.x}, std::pair{u"y="_s, edits.y}}) {
            row->addWidget(noteLabel(axis, box, false));
            edit->setFixedWidth(kEditWidth);
            row->addWidget(edit);
        }
        row->addStretch();
        return row;
    };
    auto check = [box](const QString &name, const QString &caption) {
        auto *c = new QCheckBox(caption, box);
        c->setObjectName(name);
        return c;
    };

    // A caption and its check box in one row.
    auto headRow = [box](const QString &caption, QCheckBox *check, const QString &note = {}) {
        auto *row = new QHBoxLayout;
        QLabel *head = noteLabel(caption, box, false);
        head->setFixedWidth(56);
        row->addWidget(head);
        row->addWidget(check);
        if (!note.isEmpty())
            row->addWidget(noteLabel(note, box, false));
        row->addStretch();
        return row;
    };
    m_checks.plus5 = check(u"cbZus1"_s, u"ja"_s);
    layout->addLayout(headRow(u"plus 5"_s, m_checks.plus5));
    layout->addLayout(pairRow(u"ja:"_s, u"EZus11"_s, u"872"_s, u"1982"_s, m_plus5Yes));
    layout->addLayout(pairRow(u"nein:"_s, u"EZus12"_s, u"908"_s, u"1982"_s, m_plus5No));
    m_checks.laufzeit = check(u"cbZus2"_s, u"ankreuzen"_s);
    layout->addLayout(headRow(u"Laufzeit"_s, m_checks.laufzeit));
    layout->addLayout(pairRow(QString(), u"EZus21"_s, u"402"_s, u"1982"_s, m_laufzeitBox));
    m_checks.joker = check(u"cbZus3"_s, u"ja"_s);
    layout->addLayout(headRow(u"Joker"_s, m_checks.joker, u"(für beliebiges x)"_s));
    layout->addLayout(pairRow(u"ja:"_s, u"EZus31"_s, QString(), QString(), m_jokerYes));
    layout->addLayout(pairRow(u"nein:"_s, u"EZus32"_s, QString(), QString(), m_jokerNo));

    auto *number = new QGroupBox(u"Tippschein-Nummern-Druck"_s, box);
    number->setObjectName(u"GBNummer"_s);
    auto *numberLayout = new QVBoxLayout(number);
    numberLayout->setContentsMargins(6, 6, 6, 6);
    numberLayout->addWidget(noteLabel(u"Tippscheine werden beim Ausdrucken nummeriert. Die Nummer kann aufgedruckt "
                                      u"werden."_s,
                                      number));
    auto *printRow = new QHBoxLayout;
    m_checks.printNumber = new QCheckBox(u"drucken"_s, number);
    m_checks.printNumber->setObjectName(u"cbNr"_s);
    printRow->addWidget(m_checks.printNumber);
    printRow->addStretch();
    printRow->addWidget(helpButton(u"BHilfeNummer"_s, helpcontext::SlipNumber, number));
    numberLayout->addLayout(printRow);
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(noteLabel(u"Start-Nummer:"_s, number, false));
    m_startNumber = digitEdit(u"ENr"_s, u"1"_s, 5, number);
    m_startNumber->setFixedWidth(kEditWidth + 6);
    numberRow->addWidget(m_startNumber);
    numberRow->addStretch();
    numberLayout->addLayout(numberRow);
    // The colour's caption beside its choices: the panel has no height to spare.
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(noteLabel(u"Farbe:"_s, number, false));
    m_black = new QRadioButton(u"dunkelblau"_s, number);
    m_black->setObjectName(u"cbBlack"_s);
    m_black->setChecked(true);
    m_white = new QRadioButton(u"gelb"_s, number);
    m_white->setObjectName(u"cbwhite"_s);
    colourRow->addWidget(m_black);
    colourRow->addWidget(m_white);
    colourRow->addStretch();
    numberLayout->addLayout(colourRow);
    numberLayout->addWidget(noteLabel(u"Koordinaten:"_s, number));
    numberLayout->addLayout(pairRow(QString(), u"ENr"_s, u"800"_s, u"800"_s, m_numberBox));
    m_numberBox.x->setObjectName(u"ENrx"_s);
    m_numberBox.y->setObjectName(u"ENry"_s);
    layout->addWidget(number);

    auto *correction = new QGroupBox(u"Ausdruck-Korrektur"_s, box);
    correction->setObjectName(u"GBKorrektur"_s);
    auto *corrLayout = new QGridLayout(correction);
    corrLayout->addWidget(
        noteLabel(u"Minus rückt den Ausdruck horizontal nach links, vertikal nach oben."_s, correction), 0, 0, 1, 3);
    corrLayout->addWidget(new SvgPicture(u"ImgRichtung"_s, u":/printing/directions.svg"_s, correction), 1, 0, 3, 1);
    corrLayout->addWidget(noteLabel(u"0,1 mm"_s, correction, false), 1, 1, 1, 2);
    m_horizontal = digitEdit(u"Ehori"_s, QString(), 4, correction, u"-"_s);
    m_vertical = digitEdit(u"Evert"_s, QString(), 4, correction, u"-"_s);
    corrLayout->addWidget(noteLabel(u"horizontal:"_s, correction, false), 2, 1);
    corrLayout->addWidget(m_horizontal, 2, 2);
    corrLayout->addWidget(noteLabel(u"vertikal:"_s, correction, false), 3, 1);
    corrLayout->addWidget(m_vertical, 3, 2);
    layout->addWidget(correction);
    layout->addStretch();
}

SlipExtraTexts SlipExtrasPanel::texts() const
{
    SlipExtraTexts t;
    t.plus5 = m_checks.plus5->isChecked();
    t.laufzeit = m_checks.laufzeit->isChecked();
    t.joker = m_checks.joker->isChecked();
    t.printNumber = m_checks.printNumber->isChecked();
    t.firstColour = m_black->isChecked();
    const std::pair<CellPair *, const PairEdits *> pairs[] = {
        {&t.plus5Yes, &m_plus5Yes}, {&t.plus5No, &m_plus5No}, {&t.laufzeitBox, &m_laufzeitBox},
        {&t.jokerYes, &m_jokerYes}, {&t.jokerNo, &m_jokerNo}, {&t.numberBox, &m_numberBox},
    };
    for (auto [cell, edits] : pairs)
        *cell = {edits->x->text(), edits->y->text()};
    t.startNumber = m_startNumber->text();
    t.horizontal = m_horizontal->text();
    t.vertical = m_vertical->text();
    return t;
}

void SlipExtrasPanel::showTexts(const SlipExtraTexts &t)
{
    m_checks.plus5->setChecked(t.plus5);
    m_checks.laufzeit->setChecked(t.laufzeit);
    m_checks.joker->setChecked(t.joker);
    m_checks.printNumber->setChecked(t.printNumber);
    m_black->setChecked(t.firstColour);
    m_white->setChecked(!t.firstColour);
    const std::pair<const CellPair *, const PairEdits *> pairs[] = {
        {&t.plus5Yes, &m_plus5Yes}, {&t.plus5No, &m_plus5No}, {&t.laufzeitBox, &m_laufzeitBox},
        {&t.jokerYes, &m_jokerYes}, {&t.jokerNo, &m_jokerNo}, {&t.numberBox, &m_numberBox},
    };
    for (auto [cell, edits] : pairs) {
        edits->x->setText(cell->x);
        edits->y->setText(cell->y);
    }
    m_startNumber->setText(t.startNumber);
    m_horizontal->setText(t.horizontal);
    m_vertical->setText(t.vertical);
}

} // namespace vx
