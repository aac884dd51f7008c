#pragma once

#include "designerprofile.h"
#include "frm_documento.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

class QMdiArea;
class QMdiSubWindow;
class ToolbarRegistry;

namespace Quillet2 {

struct DesignerCommand;

// The main window of the designers: the menus and toolbar, the one document window and the
// dispatcher that turns every click into a command. The profile says which designer it is.
class mdi_Principale : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window and runs the start-up sequence.
    explicit mdi_Principale(const DesignerProfile &profile = DesignerProfile::forms(),
                            QWidget *parent = nullptr);

    const DesignerProfile &profile() const { return m_profile; }

    ToolbarRegistry &atb_Principale() { return *m_atb; }
    // The one document window, or nullptr when none is open.
    frm_Documento *activeDocument() const { return m_document; }
    // Replaces the document window, unasked, with a new one showing `document` (an empty
    // document when null; the window takes it over).
    frm_Documento *newDocument(FormDocument *document = nullptr);

    // Runs the command of a tool key; a checkable tool has been inverted already.
    void atb_Principale_Click(const QString &key);

    void InitializeForm();
    void SyncToolbarVisibility();
    void LoadToolbarLayout();
    void SaveToolbarLayout();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // False when the command needs a document and none is open.
    bool run(const DesignerCommand &command);
    bool changeSelected(int slot, const QVariant &value);
    QString layoutPath() const;
    void unloadDocument();

    const DesignerProfile m_profile;
    ToolbarRegistry *m_atb;
    QMdiArea *m_mdiArea;
    QPointer<frm_Documento> m_document;
    QPointer<QMdiSubWindow> m_subWindow;
};

} // namespace Quillet2
