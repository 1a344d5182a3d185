// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"

#include <QWidget>

enum TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised };

// The old library's panel: a coloured area with optional bevels, an
// optional border line and a centred caption. With a border its children
// lie in the client area inside the border: parent them to client().
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    TColor color() const { return m_color; }
    void setColor(TColor color);
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setBevelOuter(TPanelBevel bevel);
    void setBevelInner(TPanelBevel bevel);
    // A single border line; with the three-dimensional look it is a sunken
    // edge of two pixels, else one black line.
    void setSingleBorder(bool on, bool ctl3D);
    int borderWidth() const;
    QWidget* client();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TColor m_color = clBtnFace;
    QString m_caption;
    TPanelBevel m_outer = bvRaised;
    TPanelBevel m_inner = bvNone;
    bool m_border = false;
    bool m_ctl3D = true;
    QWidget* m_client = nullptr;
};

// The old library's bevel: a raised or lowered box.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);
    void setRaised(bool raised);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_raised = false;
};
