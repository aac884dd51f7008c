#pragma once

class QWidget;

// The splash screen of start-up and the about box.
void ShowSplashScreen();
void ShowAboutBox(QWidget *owner);
