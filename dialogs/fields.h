#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

class QLineEdit;
class QWidget;

// The locale's short time without its seconds: hours and minutes are what is set.
QString TimeText(QTime time, const QLocale& locale);

// A field for a typed time or date: it reads left to right in every language ("9:05", never
// "05:9").
QLineEdit* TimeDateField(QWidget* parent);
