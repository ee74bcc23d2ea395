#pragma once
// The pictures of the schedule's start page.

#include <QRectF>
#include <QString>

class QPainter;

namespace nx::art {

// The banners of the alert: deadlines present (red), none (green).
void bannerPresenti(QPainter &p, const QRectF &r, const QString &text);
void bannerAssenti(QPainter &p, const QRectF &r, const QString &text);
// The day and month list commands under the calendar.
void listCommand(QPainter &p, const QRectF &r, const QString &text);

} // namespace nx::art
