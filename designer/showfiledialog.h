#pragma once

class mdi_Principale;

// Open (iMode 0) and Save (iMode 4) reach the form-definition file through here. Every failure
// and a cancelled dialog end it silently; with no document open, Save does nothing.
void ShowFileDialog(mdi_Principale &owner, int iMode);
