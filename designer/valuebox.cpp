#include "valuebox.h"

#include "platform/text/textfile.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace Quillet2 {

namespace {

constexpr int LineEditUnlimited = 32767; // QLineEdit's own default

// A box of several lines whose value the files keep on one line: the text wraps, but Enter goes
// to the dialog, which presses OK as from any other box, and a line break pasted or dropped in
// becomes a blank at once, so that the box shows what the file will keep.
class WrappingTextEdit : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (source->hasText())
            insertPlainText(TextFile::oneLine(source->text()));
    }
};

} // namespace

ValueBox::ValueBox(int maxLength, bool multiLine, QWidget *parent)
    : QWidget(parent)
    , m_maxLength(maxLength)
    , m_room(maxLength)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *editor = nullptr;
    if (multiLine) {
        m_multi = new WrappingTextEdit(this);
        m_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_multi->setTabChangesFocus(true);
        // QPlainTextEdit has no length of its own: what goes past it is taken out again.
        connect(m_multi->document(), &QTextDocument::contentsChange, this,
                [this](int position, int, int added) { trimTyped(position, added); });
        editor = m_multi;
    } else {
        m_line = new QLineEdit(this);
        m_line->setMaxLength(maxLength > 0 ? maxLength : LineEditUnlimited);
        editor = m_line;
    }
    layout->addWidget(editor);
    setFocusProxy(editor);
    fitWidth();
}

QWidget *ValueBox::editor() const
{
    return m_line ? static_cast<QWidget *>(m_line) : m_multi;
}

void ValueBox::setText(const QString &text)
{
    // QLineEdit::setMaxLength cuts the text too: make room for the whole value first.
    m_room = m_maxLength > 0 ? std::max<int>(m_maxLength, int(text.size())) : 0;
    if (m_line) {
        m_line->setMaxLength(m_room > 0 ? std::min(m_room, LineEditUnlimited) : LineEditUnlimited);
        m_line->setText(text);
        m_line->setCursorPosition(0); // a value longer than the box shows from its start
    } else {
        m_trimming = true;
        m_multi->setPlainText(text);
        m_trimming = false;
    }
    m_given = text;
    m_shown = editorText();
    fitWidth();
}

void ValueBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitWidth();
    QWidget::changeEvent(event);
}

void ValueBox::fitWidth()
{
    // A box of several lines wraps its text.
    if (!m_line)
        return;
    const QFontMetrics metrics = m_line->fontMetrics();
    const int text = std::max(metrics.horizontalAdvance(m_line->text()),
                              metrics.horizontalAdvance(QString(m_room, u'0')));
    // What QLineEdit needs to show a text without scrolling it: the text with its overhangs,
    // the cursor's pixel, 2 pixels on either side and the text margins, inside the frame.
    const QMargins margins = m_line->textMargins();
    const int contents = text + std::max(0, -metrics.minLeftBearing())
                         + std::max(0, -metrics.minRightBearing()) + 1 + 2 * 2 + margins.left()
                         + margins.right();
    QStyleOptionFrame option;
    option.initFrom(m_line);
    option.lineWidth = m_line->hasFrame()
                           ? m_line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_line)
                           : 0;
    const QSize size = m_line->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                         QSize(contents, metrics.height()), m_line);
    m_line->setMinimumWidth(size.width());
}

QString ValueBox::text() const
{
    const QString current = editorText();
    return current == m_shown ? m_given : current;
}

QString ValueBox::editorText() const
{
    return m_line ? m_line->text() : m_multi->toPlainText();
}

void ValueBox::trimTyped(int position, int added)
{
    if (m_trimming || m_room <= 0 || added <= 0)
        return;
    const int excess = int(editorText().size()) - m_room;
    if (excess <= 0)
        return;
    const int cut = std::min(excess, added);
    QTextCursor cursor(m_multi->document());
    cursor.setPosition(position + added - cut);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    m_trimming = true;
    cursor.removeSelectedText();
    m_trimming = false;
}

} // namespace Quillet2
