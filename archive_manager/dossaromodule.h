#pragma once

#include "common/programmodule.h"

class MessageCatalogue;

namespace Dossaro {

// The archive manager's own catalogue of numbered messages.
const MessageCatalogue &dossaroCatalogue();

// What the shared routines need in Dossaro: help file "Vestalia_2.HLP", the catalogue above and
// the notice of the information screen.
ProgramModule dossaroModule();

// The codes of the catalogue that Dossaro itself shows.
namespace DossaroMessage {
enum : int {
    ConfirmOperation = 15,   // title: the operation's
    SecondInstance = 26,
    OperationFailed = 32,    // the emptying's confirmation word was wrong
    FileNotFound = 41,       // title: "Errore in Origine", ...
    CannotOverwrite = 42,
    OperationDone = 54,      // title: the operation's
};
}

} // namespace Dossaro
