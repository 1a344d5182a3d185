#pragma once

#include <QAbstractButton>
#include <QImage>

// The old library's flat picture button: no border until the pointer is
// over it, a glyph of an enabled and a disabled image, and it never takes
// the keyboard focus.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    void setGlyph(const QImage& glyph, int numGlyphs);
    QImage glyph(bool enabled) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage m_enabled;
    QImage m_disabled;
    bool m_hover = false;
};
