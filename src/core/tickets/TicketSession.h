#pragma once

#include "draws/NumberSet.h"
#include "evaluation/TicketEvaluation.h"
#include "tickets/TicketRecord.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace vx {

// A ticket file open in the main window, shown on ticket tab "TabG" + id.
struct OpenTicket
{
    int id = 0; // 1, 2, ... in the order the files were opened; never given twice
    QString path;
    QString caption;               // the file's name without folder and suffix
    std::optional<TSchein> ticket; // none: the file was not there when it was opened
};

// The ticket files open in the main window and the last evaluation of them.
// Every change is announced once, after the session holds the new state:
//   ticketOpened(id) - a file was opened as the newest ticket,
//   ticketClosed(id) - a ticket was closed (its file stays),
//   evaluated()      - lastEvaluation() holds a new evaluation.
// The last evaluation stays until the next one that is not refused; opening
// and closing tickets leave it as it is. Its results are numbered on from
// those of the evaluations before it, one number per result tab.
class TicketSession : public QObject
{
    Q_OBJECT

public:
    explicit TicketSession(QObject *parent = nullptr);

    // Reads the ticket file at path and opens it as the newest ticket. A
    // file that is not there opens without a ticket; one that cannot be read
    // is not opened: 0 with the reason. Otherwise the new ticket's id.
    int open(const QString &path, QString *errorString = nullptr);
    // Closes ticket id; an id that is not open is left alone.
    void close(int id);

    // The open tickets in the order they were opened.
    const std::vector<OpenTicket> &tickets() const { return m_tickets; }
    const OpenTicket *ticket(int id) const;
    bool isEmpty() const { return m_tickets.empty(); }

    // Evaluates the open tickets that hold a ticket against the chosen
    // period of the draws: all of them, or only ticket activeId when the
    // choice is not for all tickets (choice.activeTicket is set from it).
    // A refused evaluation returns false with the reason and keeps the last
    // evaluation.
    bool evaluate(const std::vector<TGewZahlen> &draws, EvaluationChoice choice, int activeId,
                  QString *refusal = nullptr);
    const EvaluationResult &lastEvaluation() const { return m_last; }
    // The number of the last evaluation's first result; result k of it has
    // number firstResultNumber() + k.
    int firstResultNumber() const { return m_firstResultNumber; }
    // The numbers of the one draw the last evaluation was for; empty after
    // an evaluation of a period ("bis:") and before the first one.
    NumberSet drawnNumbers() const;

Q_SIGNALS:
    void ticketOpened(int id);
    void ticketClosed(int id);
    void evaluated();

private:
    std::vector<OpenTicket> m_tickets;
    int m_lastId = 0;
    EvaluationResult m_last;
    int m_firstResultNumber = 1;
};

} // namespace vx
