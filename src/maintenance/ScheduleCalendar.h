#pragma once
// The calendar of the schedule's start page. A calendar widget is heavy, and
// the schedule is made at start-up: this holds the selected date until the
// window first needs the calendar, then makes it in its place.

#include <QDate>
#include <QWidget>

class QCalendarWidget;

class ScheduleCalendar final : public QWidget
{
    Q_OBJECT
public:
    explicit ScheduleCalendar(QWidget *parent);

    QDate selectedDate() const;
    void setSelectedDate(QDate date);

    // The calendar, made on the first call.
    QCalendarWidget *calendar();

private:
    QCalendarWidget *m_calendar = nullptr;
    QDate m_date;
};
