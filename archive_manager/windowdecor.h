#pragma once

#include <QLabel>
#include <QWidget>

namespace Dossaro {

// What every window of the archive tools carries: a background picture stretched over the
// whole window and a title bar with the window's title.

// imgFondo: lies behind every other child and keeps the size of its window.
class BackgroundImage : public QLabel
{
public:
    explicit BackgroundImage(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// imgBarra with lblTitoloFinestra over it.
class TitleBar : public QWidget
{
public:
    TitleBar(const QString &title, QWidget *parent);

    QLabel *imgBarra;
    QLabel *lblTitoloFinestra;
};

} // namespace Dossaro
