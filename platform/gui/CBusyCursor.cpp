// The busy cursor of a job that runs while the window goes on working.
#include "platform/gui/CBusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

CBusyCursor::CBusyCursor(QObject* parent) : QObject(parent) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
}

CBusyCursor::~CBusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}
