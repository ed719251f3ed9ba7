#include "gui/tickets/TicketFieldBox.h"

#include "draws/KenoRules.h"
#include "tickets/TicketEntry.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kNumberColumns = 7;
constexpr QSize kSmallBox(20, 18);
constexpr QSize kStakeBox(32, 18);

QColor shadeColour(BoxShade shade)
{
    switch (shade) {
    case BoxShade::Chosen: return QColor(255, 143, 32);
    case BoxShade::Faded: return QColor(255, 215, 174);
    case BoxShade::Start: break;
    }
    return QColor(255, 196, 196);
}

QString boxText(int item)
{
    if (isNumberItem(item))
        return QString::number(item);
    if (isTypeItem(item))
        return QString::number(item - kFirstTypeItem + kMinKenoType);
    return stakeCaption(item - kFirstStakeItem + 1);
}

} // namespace

TicketFieldBox::TicketFieldBox(const EntryPage &page, int field, QWidget *parent)
    : QGroupBox(u"Spiel "_s + QString::number(field), parent)
    , m_page(page)
    , m_field(field)
{
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, shadeColour(BoxShade::Start));
    setPalette(pal);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

QRect TicketFieldBox::boxRect(int item)
{
    if (isNumberItem(item)) {
        const int r = (item - 1) / kNumberColumns + 1;
        const int c = (item - 1) % kNumberColumns + 1;
        return QRect(QPoint(21 * (c - 1) + 3, 19 * (r - 1) + 15), kSmallBox);
    }
    if (isTypeItem(item)) {
        const int t = item - kFirstTypeItem + kMinKenoType;
        // Types 2..5 in the upper row, 6..10 below, so that 7 stands below 2.
        if (t <= 5)
            return QRect(QPoint(21 * (t - 2) + 64, 210), kSmallBox);
        return QRect(QPoint(21 * (t - 6) + 43, 232), kSmallBox);
    }
    if (isStakeItem(item)) {
        const int c = item - kFirstStakeItem + 1;
        return QRect(QPoint(35 * (c - 1) + 10, 275), kStakeBox);
    }
    return {};
}

int TicketFieldBox::itemAt(QPoint point)
{
    // The boxes do not overlap; the number grid gives the item directly.
    const int c = point.x() - 3 >= 0 ? (point.x() - 3) / 21 + 1 : 0;
    const int r = point.y() - 15 >= 0 ? (point.y() - 15) / 19 + 1 : 0;
    if (c >= 1 && c <= kNumberColumns && r >= 1 && r <= kHighestNumber / kNumberColumns) {
        const int n = kNumberColumns * (r - 1) + c;
        if (boxRect(n).contains(point))
            return n;
    }
    for (int item = kFirstTypeItem; isTypeItem(item); ++item)
        if (boxRect(item).contains(point))
            return item;
    for (int item = kFirstStakeItem; isStakeItem(item); ++item)
        if (boxRect(item).contains(point))
            return item;
    return 0;
}

void TicketFieldBox::paintBox(QPainter &painter, int item, const QString &text) const
{
    const QRect rect = boxRect(item);
    painter.fillRect(rect, shadeColour(m_page.shade(m_field, item)));
    painter.setPen(QColor(176, 128, 128));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter, text);
}

void TicketFieldBox::paintEvent(QPaintEvent *event)
{
    QGroupBox::paintEvent(event);
    QPainter painter(this);
    // The boxes are small: their texts and the labels take a small font.
    QFont regular = font();
    regular.setBold(false);
    regular.setPointSize(8);
    painter.setFont(regular);
    painter.setPen(Qt::black);
    painter.drawText(QRect(5, 210, 58, 18), Qt::AlignLeft | Qt::AlignVCenter, u"KENO-Typ"_s);
    painter.drawText(QRect(5, 256, 140, 18), Qt::AlignLeft | Qt::AlignVCenter, u"Einsatz in Euro"_s);
    for (int n = 1; n <= kHighestNumber; ++n)
        paintBox(painter, n, boxText(n));
    for (int item = kFirstTypeItem; isTypeItem(item); ++item)
        paintBox(painter, item, boxText(item));
    for (int item = kFirstStakeItem; isStakeItem(item); ++item)
        paintBox(painter, item, boxText(item));
}

void TicketFieldBox::mousePressEvent(QMouseEvent *event)
{
    const int item = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : 0;
    if (item == 0) {
        QGroupBox::mousePressEvent(event);
        return;
    }
    Q_EMIT boxClicked(item);
}

void TicketFieldBox::mouseMoveEvent(QMouseEvent *event)
{
    if (itemAt(event->position().toPoint()) != 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QGroupBox::mouseMoveEvent(event);
}

void TicketFieldBox::leaveEvent(QEvent *event)
{
    unsetCursor();
    QGroupBox::leaveEvent(event);
}

} // namespace vx
