/*
 * Serves the selected date from m_date until calendar() makes the widget, and from the widget
 * afterwards, so callers need not know which stage it is in.
 */
#include "maintenance/ScheduleCalendar.h"

#include "common/widgets/Window.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

ScheduleCalendar::ScheduleCalendar(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QDate ScheduleCalendar::selectedDate() const
{
    return m_calendar ? m_calendar->selectedDate() : m_date;
}

void ScheduleCalendar::setSelectedDate(QDate date)
{
    if (m_calendar)
        m_calendar->setSelectedDate(date);
    else if (date.isValid())
        m_date = date;
}

QCalendarWidget *ScheduleCalendar::calendar()
{
    if (m_calendar)
        return m_calendar;
    m_calendar = nx::make<QCalendarWidget>(this, "calAppuntamenti");
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Hands over the date held so far; from here on m_date is no longer updated and the widget's
    // own selection counts.
    m_calendar->setSelectedDate(m_date);
    setFocusProxy(m_calendar);
    layout()->addWidget(m_calendar);
    return m_calendar;
}
