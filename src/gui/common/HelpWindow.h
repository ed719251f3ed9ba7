#pragma once

#include <QWidget>

class QTextBrowser;

namespace vx {

// The program's own help: HTML topics shipped as resources, one per
// context number (":/help/1001.html" is the table of contents).
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    static HelpWindow *instance();
    void showTopic(int context);
    int currentTopic() const { return m_topic; }
    static QString topicPath(int context);

private:
    HelpWindow();
    QTextBrowser *m_browser;
    int m_topic = 0;
};

} // namespace vx
