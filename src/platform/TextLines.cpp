/*
 * Shortens over-long lines by walking code points, not UTF-16 units.
 */
#include "platform/TextLines.h"

QString capLine(const QString& line)
{
    // Code points never outnumber units, so no count is needed here.
    if (line.size() <= MaxLineLength)
        return line;
    qsizetype units = 0;
    for (int chars = 0; chars < MaxLineLength && units < line.size(); ++chars)
        units += (line.at(units).isHighSurrogate() && units + 1 < line.size()
                  && line.at(units + 1).isLowSurrogate())
                     ? 2
                     : 1;
    return line.left(units);
}
