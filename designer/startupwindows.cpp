/*
 * Shows the start-up splash screen for a fixed time and runs the about box modally.
 */
#include "startupwindows.h"

#include "frm_informazionisu.h"
#include "frm_splashscreen.h"

#include "platform/ui/uiservices.h"
#include "platform/ui/waitservice.h"

namespace Quillet2 {

void ShowSplashScreen()
{
    frm_SplashScreen splash;
    splash.show();
    // yield lets the splash paint before sleep holds it; the window closes when splash goes out of
    // scope.
    UiServices::wait().yield();
    UiServices::wait().sleep(SplashMilliseconds);
}

void ShowAboutBox(QWidget *owner, const QString &versionPrefix)
{
    frm_InformazioniSu box(versionPrefix, owner);
    box.exec();
}

} // namespace Quillet2
