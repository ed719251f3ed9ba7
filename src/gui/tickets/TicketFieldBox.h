#pragma once

#include <QGroupBox>

namespace vx {

struct EntryPage;

// One game field of a ticket page ("Spiel " + f): 70 number boxes in 10
// rows of 7, the nine KENO-type boxes and the four stake boxes, painted in
// one widget. Each box is addressed by its item (1..70, 71..79, 81..84) and
// shows the shade the page holds for it. A click on a box is reported with
// its item; the hand cursor shows over every box.
class TicketFieldBox : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int kWidth = 152;
    static constexpr int kHeight = 300;

    TicketFieldBox(const EntryPage &page, int field, QWidget *parent = nullptr);

    int field() const { return m_field; }
    // The rectangle of a box in this widget's coordinates; empty for no box.
    static QRect boxRect(int item);
    // The box under a point, 0 for none.
    static int itemAt(QPoint point);

Q_SIGNALS:
    void boxClicked(int item);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintBox(QPainter &painter, int item, const QString &text) const;

    const EntryPage &m_page;
    int m_field;
};

} // namespace vx
