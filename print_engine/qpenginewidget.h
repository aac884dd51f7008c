#pragma once

#include <QWidget>

namespace Quilprn {

class QPEngine;

// The control's face on a host's window: always 32 x 32 pixels, whatever size the host asks,
// showing the control's icon. It owns its engine.
class QPEngineWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Side = 32;

    explicit QPEngineWidget(QWidget *parent = nullptr);

    QPEngine *engine() const { return m_engine; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPEngine *m_engine;
};

} // namespace Quilprn
