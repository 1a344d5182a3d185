// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QImage>
#include <QWidget>

// The old library's picture control: a picture drawn at its natural size
// from the box's top left and clipped to the box, or stretched to fill the
// box. Without a picture it draws nothing, so what lies beneath shows.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    // Reads a bitmap file; raises the platform's file or picture error and
    // keeps the old picture when it can't.
    void loadFromFile(const QString& fileName);

    bool stretch() const { return m_stretch; }
    void setStretch(bool on);

Q_SIGNALS:
    // The mouse moving over the picture, with the buttons and keys held.
    void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
};
