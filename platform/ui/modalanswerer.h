#pragma once

#include <functional>

class QWidget;

// For tests of real dialogs: runs `answer` on the next modal widget that becomes active,
// from inside its event loop, so the test can fill it in and close it. Call it before the
// code that opens the dialog. When no modal window shows up within `patienceMs` the answer
// is dropped and the function reports it through ModalAnswerer::missed().
namespace ModalAnswerer {

void answerNextModal(std::function<void(QWidget *modal)> answer, int patienceMs = 5000);

// How many answers were dropped because no modal window appeared.
int missed();

} // namespace ModalAnswerer
