#pragma once

#include <QString>

class QWidget;

namespace Quillet2 {

// How long the splash screen stays at start-up.
constexpr int SplashMilliseconds = 4000;

// Shows the splash screen, lets it paint and holds it through the wait service, then closes it.
void ShowSplashScreen();

// The about box, modal over its owner; returns when it closes. The labels designer passes its
// own product words for the version line.
void ShowAboutBox(QWidget *owner,
                  const QString &versionPrefix = QStringLiteral("Quillet - Versione "));

} // namespace Quillet2
