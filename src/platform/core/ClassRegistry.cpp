#include "platform/core/ClassRegistry.h"

#include <QHash>

namespace {
QHash<QString, const std::type_info*>& registry()
{
    static QHash<QString, const std::type_info*> classes;
    return classes;
}
} // namespace

void RegisterClass(const QString& name, const std::type_info& type)
{
    registry().insert(name, &type);
}

const std::type_info* FindClass(const QString& name) { return registry().value(name, nullptr); }
