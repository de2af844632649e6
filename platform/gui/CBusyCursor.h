// The busy cursor of a job that runs while the window goes on working.
#pragma once

#include <QObject>

// Shows the busy cursor (an arrow with the working sign: the window still answers) from its
// making until it is destroyed. Made as a child of the window, it goes at the latest with it.
class CBusyCursor : public QObject {
    Q_OBJECT
public:
    explicit CBusyCursor(QObject* parent = nullptr);
    ~CBusyCursor() override;
};
