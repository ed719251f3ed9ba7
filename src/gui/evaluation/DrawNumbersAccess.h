#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace vx {

// What the winning-number capture needs of the main window: its number
// field and Plus 5 field, the date of the draw they show, and where its
// draws group is on the screen.
class DrawNumbersAccess
{
public:
    virtual ~DrawNumbersAccess() = default;

    // The numbers replace the number field's marks, each one marked as a
    // click on its button marks it; the Plus 5 field (Edit1) shows plus5.
    virtual void enterDrawNumbers(const QList<int> &numbers, const QString &plus5) = 0;
    // Calls show with the date of the draw on the number field, as long as
    // receiver lives, each time the main window tells it (shownDrawChanged).
    virtual void followShownDraw(QObject *receiver, std::function<void(const QString &dateText)> show) = 0;

    struct ScreenPlace
    {
        QRect window;     // the main window with its frame
        QRect drawsGroup; // its group "Gewinnreihen" (Gr1)
        QRect available;  // the room of the main window's screen
    };
    // nullopt while the window or its draws group is hidden.
    virtual std::optional<ScreenPlace> drawsGroupPlace() const = 0;
};

} // namespace vx
