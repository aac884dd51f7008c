#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace Quillet2 {

// A value box of a property dialog, on one line or several. Typing stops at the box's length,
// but a longer value set from code shows whole, and a box the user left as it was gives back
// exactly the value it was given: opening a dialog and pressing OK never alters anything. A box
// of one line is wide enough for its value and for as many digits as its length allows; a box
// of several lines wraps its value but takes no line break, which no file of ours can keep.
class ValueBox : public QWidget
{
    Q_OBJECT

public:
    // maxLength 0: no limit.
    ValueBox(int maxLength, bool multiLine, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;

    // The line or text edit the user types in.
    QWidget *editor() const;
    // The length typing may reach now: the box's own, or the value's when that is longer.
    int room() const { return m_room; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QString editorText() const;
    void fitWidth();
    void trimTyped(int position, int added);

    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_multi = nullptr;
    int m_maxLength;
    int m_room;
    QString m_given;
    QString m_shown;
    bool m_trimming = false;
};

} // namespace Quillet2
