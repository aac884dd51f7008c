#include "showfiledialog.h"

// The form-definition file is not built yet: until it is, Open and Save do nothing.
void ShowFileDialog(mdi_Principale &, int) {}
