#pragma once

#include "results/QuickLinks.h"

#include <QWidget>

#include <array>

class QLineEdit;

namespace vx {

struct AppStores;
class QuickLinkStore;

// "Gewinnzahlen-Favoriten": the addresses of the two results pages behind
// the capture window's panels "Link 1" and "Link 2", and a web search for
// the current KENO numbers. Created at start, after the capture window;
// it loads the quick links.
class TFQlinks : public QWidget
{
    Q_OBJECT
public:
    explicit TFQlinks(QuickLinkStore &links, QWidget *parent = nullptr);

    // Saves the two edit fields: what passes the address test becomes the
    // link's address, the rest an empty line.
    void BitBtn3Click();
    void BDelClick();
    void BitBtn2Click();
    void BGoogleClick();

private:
    void load();

    QuickLinkStore &m_links;
    std::array<QLineEdit *, kQuickLinks> m_edits{};
};

// Makes the quick links known to the start sequence and the capture window.
void registerQuickLinksWindow(AppStores &stores);

} // namespace vx
