#pragma once

#include <functional>

class QWidget;

// For tests of real dialogs: runs `answer` on the next modal window that shows up, from inside
// its event loop, so the test can fill it in and close it. Call it before the code that opens
// the window. Answers queue up: each modal window that opens takes the next one, and a window
// that opens again (a dialog shown once more after a message) counts as a new one. When no
// modal window shows up within `patienceMs` of an answer's turn, the answer is dropped and
// counted by missed().
namespace ModalAnswerer {

void answerNextModal(std::function<void(QWidget *modal)> answer, int patienceMs = 5000);

// How many answers were dropped because no modal window appeared.
int missed();

} // namespace ModalAnswerer
