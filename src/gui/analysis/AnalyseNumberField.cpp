#include "gui/analysis/AnalyseNumberField.h"

#include "analysis/CombinationSearch.h"

#include "gui/analysis/AnalyseStyle.h"
#include "gui/common/UserDialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kMargin = 10;
constexpr int kTopHeight = 36;

QFont numberFont(const QFont &base, bool picked)
{
    QFont f = base;
    f.setPointSize(picked ? 12 : 9);
    f.setBold(picked);
    return f;
}

} // namespace

AnalyseNumberField::AnalyseNumberField(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"PZahlen"_s);
    setFrameStyle(QFrame::Panel | QFrame::Raised);

    m_top = new QFrame(this);
    m_top->setObjectName(u"PTop1"_s);
    m_top->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_caption = new QLabel(u"Wählen Sie die Zahlen, nach denen gesucht wer-\nden soll - insgesamt oder als "
                           u"Kombinationspool"_s,
                           m_top);
    m_caption->setObjectName(u"PTop1Caption"_s);
    m_clear = new QToolButton(m_top);
    m_clear->setObjectName(u"BitBtn5"_s);
    m_clear->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    m_clear->setToolTip(u"Auswahl löschen"_s);
    m_clear->setAutoRaise(true);
    connect(m_clear, &QToolButton::clicked, this, &AnalyseNumberField::clearSelection);

    QPalette black = palette();
    black.setColor(QPalette::ButtonText, Qt::black);
    for (int r = 1; r <= 7; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const int n = (r - 1) * 10 + c;
            auto *b = new QPushButton(QString::number(n), this);
            b->setObjectName(u"lot"_s + QString::number(n));
            b->setProperty("Tag", n);
            b->setFont(numberFont(font(), false));
            b->setPalette(black);
            b->setGeometry((c - 1) * 31 + kMargin, (r - 1) * 25 + kMargin + kTopHeight, kButtonWidth, kButtonHeight);
            connect(b, &QPushButton::clicked, this, [this, n] { BMusterClick(n); });
            m_lots[std::size_t(n - 1)] = b;
        }
    }

    auto *panel8 = new QFrame(this);
    panel8->setObjectName(u"Panel8"_s);
    paintAnalysePanel(panel8, kAnalysePanelGreen, kAnalyseLime, true);
    auto *countRow = new QHBoxLayout(panel8);
    countRow->setContentsMargins(0, 0, 4, 0);
    countRow->addWidget(new QLabel(u"  Zahlen gewählt:"_s, panel8));
    m_pAnz = new QLabel(u"0"_s, panel8);
    m_pAnz->setObjectName(u"PAnz"_s);
    paintAnalysePanel(m_pAnz, kAnalysePanelGreen, QColor(255, 255, 0), true);
    countRow->addWidget(m_pAnz);
    countRow->addStretch();

    const int width = 10 * kButtonWidth + 9 + 2 * kMargin;
    const int height = 7 + 7 * kButtonHeight + 2 * kMargin + kTopHeight + 20;
    setFixedSize(width, height);
    m_top->setGeometry(0, 0, width, kTopHeight);
    m_caption->setGeometry(4, 0, width - 30, kTopHeight);
    m_clear->setGeometry(width - 24, (kTopHeight - 20) / 2, 20, 20);
    panel8->setGeometry(kMargin, kTopHeight + kMargin + 7 * 25 + 3, width - 2 * kMargin, 22);
}

void AnalyseNumberField::setPicked(int number, bool picked)
{
    if (picked) {
        m_selection.insert(number);
        ++m_count;
    } else {
        m_selection.remove(number);
        --m_count;
    }
    numberButton(number)->setFont(numberFont(font(), picked));
    m_pAnz->setText(QString::number(m_count));
    Q_EMIT selectedCountChanged(m_count);
}

void AnalyseNumberField::BMusterClick(int number)
{
    if (number < 1 || number > 70)
        return;
    if (m_selection.contains(number))
        setPicked(number, false);
    else if (m_count >= kMaxSelection)
        dialogs().error(window(), searchRefusalMessage(SearchRefusal::TooManyNumbers));
    else
        setPicked(number, true);
}

void AnalyseNumberField::clearSelection()
{
    for (QPushButton *b : m_lots)
        b->setFont(numberFont(font(), false));
    m_selection.clear();
    m_count = 0;
    m_pAnz->setText(u"0"_s);
    Q_EMIT selectedCountChanged(0);
}

} // namespace vx
