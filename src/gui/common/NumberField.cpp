#include "gui/common/NumberField.h"

#include "draws/DrawRecord.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kColumns = 10;
constexpr int kRows = kHighestNumber / kColumns;
static_assert(kRows * kColumns == kHighestNumber);

QFont numberFont(const QFont &base, bool marked)
{
    QFont f = base;
    f.setPointSize(marked ? 12 : 9);
    f.setBold(marked);
    return f;
}

} // namespace

NumberField::NumberField(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"NumberField"_s);
    QPalette black = palette();
    black.setColor(QPalette::ButtonText, Qt::black);
    for (int i = 1; i <= kRows; ++i) {
        for (int j = 1; j <= kColumns; ++j) {
            const int a = (i - 1) * kColumns + j;
            auto *b = new QPushButton(QString::number(a), this);
            b->setObjectName(u"lot"_s + QString::number(a));
            b->setProperty("Tag", a);
            b->setFont(numberFont(font(), false));
            b->setPalette(black);
            b->setGeometry((j - 1) * kColumnPitch, (i - 1) * kRowPitch, kButtonWidth, kButtonHeight);
            connect(b, &QPushButton::clicked, this, [this, a] { Q_EMIT numberClicked(a); });
            m_buttons[std::size_t(a - 1)] = b;
        }
    }
    setFixedSize((kColumns - 1) * kColumnPitch + kButtonWidth, (kRows - 1) * kRowPitch + kButtonHeight);
}

QPushButton *NumberField::button(int number) const
{
    return isKenoNumber(number) ? m_buttons[std::size_t(number - 1)] : nullptr;
}

NumberField::Toggle NumberField::toggle(int number)
{
    if (!isKenoNumber(number))
        return Toggle::Ignored;
    if (m_marked.contains(number)) {
        m_marked.remove(number);
        showMarked(number, false);
        return Toggle::Unmarked;
    }
    if (markedCount() >= kMaxMarked)
        return Toggle::Refused;
    m_marked.insert(number);
    showMarked(number, true);
    return Toggle::Marked;
}

void NumberField::clear()
{
    for (QPushButton *b : m_buttons)
        b->setFont(numberFont(font(), false));
    m_marked.clear();
    Q_EMIT markedChanged(0);
}

void NumberField::showMarked(int number, bool marked)
{
    m_buttons[std::size_t(number - 1)]->setFont(numberFont(font(), marked));
    Q_EMIT markedChanged(markedCount());
}

} // namespace vx
