#pragma once

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vx::test {

// Whether the line edit shows `text` whole in its font, without scrolling
// part of it out of sight: the room is what the style leaves inside the
// frame, less the text margins and the two pixels a line edit keeps free on
// either side (as QLineEdit lays out its text for painting).
inline bool showsWhole(const QLineEdit *edit, const QString &text)
{
    constexpr int kInnerMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect room
        = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    return edit->fontMetrics().horizontalAdvance(text) <= room.width() - 2 * kInnerMargin;
}

} // namespace vx::test
