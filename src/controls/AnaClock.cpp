#include "controls/AnaClock.h"

TAnalogClock::TAnalogClock(QWidget* owner) : QWidget(owner) { resize(60, 60); }
