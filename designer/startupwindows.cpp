#include "startupwindows.h"

// The splash screen and the about box are not built yet: start-up and "Informazioni su..."
// call them here and nothing shows.
void ShowSplashScreen() {}
void ShowAboutBox(QWidget *) {}
